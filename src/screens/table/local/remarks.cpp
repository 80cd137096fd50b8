/*
 * Picks what a computer player says about a card, a trick or a finished deal, or nothing at all.
 * Each method runs down its cases and returns the first that fits, so the order of the checks is
 * their order of importance. Chance settles whether some remarks come and who makes them. Between
 * calls it remembers the run of tricks and the seats that have told they are out of trumps, and
 * `startDeal` clears both.
 */
#include "screens/table/local/remarks.h"

#include <algorithm>

#include "base/random.h"
#include "rules/trick.h"

namespace brambek::table {
namespace {

/// An answer comes a moment after what it answers.
constexpr int answerDelay = 400;
constexpr int richTrickPoints = 20;
constexpr int notableStreak = 3;
constexpr int nearlyOverPoints = 10;

constexpr CardSet aces = rules::plainCardsOfRank(rules::rank::ace);
constexpr CardSet tensAndAces = aces | rules::plainCardsOfRank(rules::rank::ten);

}  // namespace

void Remarks::startDeal() {
    trumpsOut_ = {};
    streak_ = 0;
    streakTeam_.reset();
}

std::optional<Remark> Remarks::beforeCard(const rules::TableState& state, const rules::Deal& deal, Card card) {
    const CardSet table = deal.onTable();
    // With no trump on the table yet, an ace found there is a plain one.
    const bool firstTrump = isTrump(card, state.suite) && (table & trumps(state.suite)).empty();
    if (!firstTrump || (table & aces).empty() || !random_.chance(2.0 / 3)) return std::nullopt;

    const Seat player = deal.playerOf(card);
    const CardList trumped = (table & aces).list();
    const Seat owner = deal.playerOf(random_.pick(trumped));
    // Only a computer opponent answers for its ace, and then in half the cases: 2/3 times 1/2
    // makes one time in three. Otherwise the player of the trump speaks.
    if (owner != Seat::one && !isSameTeam(owner, player) && coin()) {
        return Remark{owner, Phrase::aceWasTrumped, answerDelay};
    }
    return Remark{player, Phrase::trumpsAnAce};
}

std::optional<Remark> Remarks::afterCard(const rules::TableState& state, const rules::Deal& deal, Card card) {
    if (deal.isLastTrick() || kochergaVSQueenOnTable(deal)) return std::nullopt;
    const Seat player = deal.playerOf(card);
    if (card == rules::KOCHERGA) return Remark{player, Phrase::playsKocherga};

    const Seat leader = getTrickLeader(state, deal);
    // The card lies on the table already, so it is taken out to see who was winning before it. For
    // a trick's first card nothing is left, and nobody is overtaken.
    const std::optional<Card> bestBefore = winningCard(deal.onTable() - card, state.turnSuite, state.suite);
    const Seat partner = partnerOf(player);
    const bool overtakes = leader == player && bestBefore && deal.playerOf(*bestBefore) == partner;
    // Saving the queen from the kocherga, or bringing points home, is reason enough to overtake.
    const bool hasReason =
        tensAndAces.contains(card) || (card == rules::QUEEN_TREF && deal.inHands().contains(rules::KOCHERGA));
    if (overtakes && partner != Seat::one && !hasReason)
        return Remark{partner, Phrase::overtakenByPartner, answerDelay};

    if (rules::queens.contains(card) && !isSameTeam(leader, player)) return Remark{player, Phrase::wastesQueen};
    if (tensAndAces.contains(card) && leader == partner) return Remark{player, Phrase::feedsPartner};
    const bool showsOut = isTrumpTurn(state.turnSuite, state.suite) && !isTrump(card, state.suite);
    // The flag is set only when the checks get this far. A ten fed to the partner on a trump trick
    // returns above, and the seat can still say this later.
    if (showsOut && !std::exchange(trumpsOut_[player], true)) return Remark{player, Phrase::outOfTrumps};
    return std::nullopt;
}

std::optional<Remark> Remarks::afterTrick(const rules::Deal& deal, Team winner) {
    // `std::exchange` stores the new winner and gives back the old one. Tricks won by teams two,
    // two, two, one count 1, 2, 3, 1. After `startDeal` the old winner is empty and equals no
    // team, so the count begins at 1.
    streak_ = std::exchange(streakTeam_, winner) == winner ? streak_ + 1 : 1;
    if (deal.isLastTrick()) return std::nullopt;
    // Tested for equality, so a fourth trick in the run does not bring the remark again.
    if (streak_ == notableStreak) return aboutTrick(winner, Phrase::thirdTrickInARow);
    if (deal.trickPoints() >= richTrickPoints) {
        return coin() ? aboutTrick(winner, Phrase::tookRichTrick)
                      : aboutTrick(otherTeam(winner), Phrase::lostRichTrick);
    }
    if (deal.trickPoints() == 0) return aboutTrick(winner, Phrase::tookEmptyTrick);
    return std::nullopt;
}

std::optional<Remark> Remarks::afterDeal(const rules::TableState& state, const rules::DealScore& score) {
    using rules::Award;
    if (score.award == Award::eggs) return aboutDeal(random_.pick(rules::bothTeams), Phrase::eggs);
    // Eggs have returned above. Every other award must come with a winner, or this reads an empty
    // optional.
    const Team winner = *score.winner;
    const Team loser = otherTeam(winner);
    if (score.award == Award::kocherga) return aboutDeal(winner, Phrase::caughtTheQueen);
    if (score.award == Award::lucy) {
        return coin() ? aboutDeal(winner, Phrase::tookEveryTrick) : aboutDeal(loser, Phrase::tookNoTrick);
    }
    // A cherpak gets its remark without a toss. An ordinary deal gets one in half the cases, and
    // otherwise may only bring the remark on a match nearly over.
    if (score.award == Award::cherpak || coin()) {
        return coin() ? aboutDeal(winner, Phrase::wonDeal) : aboutDeal(loser, Phrase::lostDeal);
    }
    if (std::max(state.playerTeamPoints, state.opponentTeamPoints) >= nearlyOverPoints) {
        return aboutDeal(random_.pick(rules::bothTeams), Phrase::matchNearlyOver);
    }
    return std::nullopt;
}

bool Remarks::coin() {
    return random_.chance(0.5);
}

Remark Remarks::aboutTrick(Team speakers, Phrase phrase) {
    return {.player = randomBotFromTeam(speakers, random_), .phrase = phrase, .delay = 500, .useTime = 1500};
}

Remark Remarks::aboutDeal(Team speakers, Phrase phrase) {
    return {.player = randomBotFromTeam(speakers, random_), .phrase = phrase, .delay = 1500};
}

}  // namespace brambek::table
