/*
 * Turns a table state into one card. The state becomes a view of what the seat knows, each legal
 * card is scored, and with a short enough hand a sampling search may replace the best-scored card.
 * The difficulty level selects the profile that governs forgetting, the use of voids, the search
 * and deliberate slips. Voids and the memory seed last from turn to turn, so cleanPlayerSettings
 * has to run between deals.
 */
#include "ai/computer_player.h"

#include "ai/evaluation.h"
#include "ai/search.h"
#include "base/error_log_vars.h"
#include "base/random.h"
#include "rules/trick.h"

#include <algorithm>

namespace brambek::ai {

using namespace rules;

namespace {

constexpr int highestMemorySeed = 65535;

/// A seat without the card that the match's first lead is bound to leads as it would at any other time.
CardSet candidates(const TableState& state, CardSet hand, Seat seat) {
    const std::optional<Card> required = state.firstTurnRequiredCardID;
    if (state.turnStep == 1 && required && !hand.contains(*required)) {
        return legalLead(hand, state.suite, seat, state.firstPlayerMove);
    }
    return legalCards(state, hand, seat);
}

/// The best-scored of `cards`, the lowest id among equals.
Card bestScored(const View& view, CardSet cards) {
    return std::ranges::max(cards, {}, [&](Card card) {
        return view.table.empty() ? evaluateLead(view, card) : evaluateFollow(view, card);
    });
}

}  // namespace

ComputerPlayer::ComputerPlayer(const CardTable& cards, Random& random, ErrorLogVars* errorLogVars)
    : cards_(cards), random_(random), errorLogVars_(errorLogVars) {
    cleanPlayerSettings();
}

void ComputerPlayer::setDifficulty(int level) {
    difficulty_ = level >= 1 && level <= highestDifficulty ? level : highestDifficulty;
}

void ComputerPlayer::cleanPlayerSettings() {
    memorySeed_ = random_.between(0, highestMemorySeed);
    playersSettings = {};
}

std::optional<Card> ComputerPlayer::getAiTurn(const TableState& state) {
    noteRequest(state);
    View view = snapshot(state, cards_.read(), memorySeed_, profile().forgetChance);
    const CardSet legal = candidates(state, view.hand, view.player);
    // Has to come before choose, since taking the maximum of an empty set is undefined.
    if (legal.empty()) return std::nullopt;

    // Voids are recorded at each level, so a level raised in mid-deal finds them ready; level 1
    // merely keeps them out of the view.
    rememberVoids(view, playersSettings);
    if (profile().knowsVoids) view.voids = playersSettings;
    const Card card = choose(view, legal);
    if (errorLogVars_) errorLogVars_->set("returnedAICardID", card.id());
    return card;
}

const Profile& ComputerPlayer::profile() const {
    return PROFILES[static_cast<std::size_t>(difficulty_ - 1)];
}

Card ComputerPlayer::choose(const View& view, CardSet legal) {
    // A forced card needs no scoring, and the slip below needs a second card to fall back on.
    if (legal.size() == 1) return legal.front();
    const Card scored = bestScored(view, legal);
    const Card best =
        view.hand.size() <= profile().pimcTail ? pimcPick(view, legal, scored, profile(), random_) : scored;
    // A slip plays the best-scored card other than `scored`, whatever the search found. The first
    // test spares level 3 a random draw.
    const bool slips = profile().mistakeChance > 0 && random_.chance(profile().mistakeChance);
    return slips ? bestScored(view, legal - scored) : best;
}

void ComputerPlayer::noteRequest(const TableState& state) {
    if (!errorLogVars_) return;
    errorLogVars_->set("AI", "getAiTurn");
    errorLogVars_->set("player", number(state.whatPlayerIsMakingTurn));
    errorLogVars_->set("turnStep", state.turnStep);
    errorLogVars_->set("turnSuite", number(state.turnSuite));
    errorLogVars_->set("suite", number(state.suite));
    errorLogVars_->set("firstPlayer", number(state.firstPlayerMove));
}

}  // namespace brambek::ai
