/*
 * Plays a whole match as one scene. `create` starts the first deal, and the dealer, the exchange
 * step and the turn loop pass it on through their callbacks to `showWinResults`, which leads to
 * the next deal or to the end of the match. Both `abandonMatch` and `finishMatch` stop the match's
 * timers before the way back to the menu.
 */
#include "screens/table/local/local_table.h"

#include "screens/outreach/rate_prompt.h"
#include "screens/table/local/game_menu.h"
#include "screens/table/view/played_cards.h"
#include "screens/table/view/results_sequence.h"
#include "services/ad_policy.h"
#include "services/appmetrica.h"
#include "services/lobby_api.h"
#include "shell/analytics.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace brambek::table {
namespace {

constexpr int leaveDelay = 1000;
/// The rate prompt becomes due after every so many matches.
constexpr int matchesPerRatePrompt = 5;

/// On a narrow screen the partner's avatar leaves no room in the top row, and the place is diagonally below.
Vec2 besideMenuButton(const Layout& layout) {
    constexpr float leftmost = 180;
    constexpr float clearOfAvatar = 116;
    const Vec2 inRow = layout.playedCardsButtonPosition(true);
    // The limit is 180 + 116 = 296. With the partner's avatar at 300 the button stays in the row,
    // at 180 or further right; with the avatar at 290 it goes beside the avatar of seat two.
    if (layout.avatarPosition(Seat::three, true).x >= leftmost + clearOfAvatar) {
        return {std::max(inRow.x, leftmost), inRow.y};
    }
    return layout.avatarPosition(Seat::two, true) + Vec2{clearOfAvatar, 4};
}

}  // namespace

LocalTable::LocalTable(Game& game, Seating seating) : Screen(game), match_(*this, seating) {}

void LocalTable::create() {
    createMenu();
    gameStartTime_ = game.stage.now();
    // The options are noted before the first deal adds its shuffle to the log.
    match_.log.matchStarted(match_.setup.options);
    if (match_.setup.isAlone()) {
        game.appmetrica.reportGameStart();
    } else {
        game.analytics.logEvent("startGame2Players");
    }
    dealer_.startDeal(Seat::one);
}

void LocalTable::createMenu() {
    View& layer = match_.view.menuLayer;
    Button& button = layer.addButton(
        {.image = "images/menu-button", .at = {68, 68}, .size = Vec2{89, 90}, .scale = 1.2f, .silent = true},
        [this] { showMenu(); });
    // Asked at the time of a press, so the button follows the flag that the dealer clears at each
    // shuffle and sets when a deal stands.
    button.mayPress = [this] { return match_.canShowMenu; };
    // Only a lone player gets this button. Otherwise `playedCards_` stays null, which is why
    // `showMenu` tests it.
    if (match_.setup.isAlone()) {
        playedCards_ = &layer.add<PlayedCardsButton>(match_.view, [this] { return match_.cards.read().allTaken(); });
        if (match_.setup.style.useOldLayout) playedCards_->moveTo(besideMenuButton(match_.view.layout));
    }
}

void LocalTable::showMenu() {
    const auto removePlayedCardsPanel = [this] {
        if (playedCards_) playedCards_->removePanel();
    };
    showGameMenu(
        match_.view.popupLayer, [this] { abandonMatch(); }, removePlayedCardsPanel);
}

void LocalTable::abandonMatch() {
    // The timers go first, so that no step of the deal runs on a table being cleared. `leaveSoon`
    // has to come later, as it sets a timer of its own.
    match_.killTimers();
    game.stage.transitions.cancelAll();
    match_.view.input.returnHeldCard();
    match_.view.popupLayer.removeChildren();
    showLoadingScreen(match_.view.over9000Layer);
    if (!match_.setup.isAlone()) showBannerFunc(game);
    leaveSoon();
}

void LocalTable::showWinResults(const rules::DealScore& score) {
    rules::TableState& state = match_.state;
    game.settings.setSetting("session_game_played", 1);
    // The score is added before the totals and the winner are read below, so both include this
    // deal.
    applyScore(state, score);

    ResultsSpec results{.score = score,
                        .matchPoints = {{state.playerTeamPoints, state.opponentTeamPoints}},
                        .matchWinner = matchWinner(state, match_.setup.options)};
    if (results.matchWinner) {
        results.onScoreBoard = [this] {
            // The time is divided by 1000 for the log: a difference of 90000 is logged as 90.
            if (match_.setup.isAlone()) logGameLength(game, (game.stage.now() - gameStartTime_) / 1000);
        };
        // Both callbacks keep what they need by value, because `results` itself is moved away
        // below.
        results.onFinished = [this, won = results.matchWinner == Team::one] { finishMatch(won); };
    } else {
        results.onFinished = [this, remark = match_.talk.remarks.afterDeal(state, score)] { startNextDeal(remark); };
    }
    match_.view.popupLayer.add<ResultsSequence>(match_.view, std::move(results));
}

void LocalTable::startNextDeal(const std::optional<Remark>& remark) {
    match_.talk.showIngameDialog(remark);
    match_.view.popupLayer.removeChildren();
    dealer_.startDeal(match_.state.firstPlayerMove);
}

void LocalTable::finishMatch(bool won) {
    Session& session = game.session;
    ++session.singleGamesPlayed;
    match_.killTimers();
    game.settings.setSetting("game_state", 0);
    // The mark lasts for the session until a prompt is shown. If match 10 is lost, winning match
    // 11 can still bring the prompt.
    if (game.settings.getTotalGames() % matchesPerRatePrompt == 0) {
        session.showRateWindowAfterWinInSinglePlayerGame = true;
    }
    // The first match of a session never leads to the prompt, even when it is won.
    const bool isRateDue = won && session.singleGamesPlayed > 1 && session.showRateWindowAfterWinInSinglePlayerGame;
    if (!isRateDue || !canUserLeaveReview(game)) return leaveSoon();
    session.showRateWindowAfterWinInSinglePlayerGame = false;
    // The way to the menu now depends on the prompt calling back, as nothing else here starts it.
    outreach::rateGameModule::show(game, [this] { leaveSoon(); });
}

void LocalTable::leaveSoon() {
    after(leaveDelay, [this] { game.stage.scenes.gotoScene("menu"); });
}

}  // namespace brambek::table
