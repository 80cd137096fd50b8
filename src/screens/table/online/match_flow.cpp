/*
 * Runs a deal as a chain of timed steps: cards go out one by one, the hands are settled, questions
 * and leads are awaited, and a finished deal passes through its results to the next. A new deal,
 * results or an interruption cuts the pending steps before anything else is shown. The user's
 * moves enter through act, which checks them and then shares take with the actions that come from
 * outside. While the flow is out of step, act refuses everything until a new deal or a restore.
 */
#include "screens/table/online/match_flow.h"

#include <fmt/format.h>

#include "base/error_log_vars.h"
#include "rules/trick.h"
#include "screens/table/view/results_sequence.h"
#include "shell/sounds.h"

namespace brambek::table {
namespace {

/// From the last card's leaving the pile to the first layout, and from there to the first question or a re-deal notice.
constexpr int lastCardTime = CardsView::dealTime + 1;
constexpr int firstQuestionDelay = 500;
constexpr int voidNoticeDelay = 1000;
constexpr int restoreTime = CardsView::settleTime;
constexpr std::size_t resultsLogLines = 60;

}  // namespace

using namespace protocol;

// The presentation and the prompts are given the members manner and match, so those two must stay
// declared before them.
MatchFlow::MatchFlow(TableView& view, const rules::Options& options, const Manner& tableManner)
    : manner(tableManner),
      match(options),
      presentation(view, match, manner),
      prompts(view, match, manner.trumpDialogDarkness, [this](const Move& move) { act(move); }),
      view_(view),
      pacing_(view.stage().timers) {
    view.input.tapPlays = !manner.freeHand;
    // With a free hand, lifting a card does not depend on the turn. Whether it may be played is
    // decided on release, by act.
    view.input.canLift = [this](Card card) {
        return !holdsHand() && (manner.freeHand || isUsersTurn()) && match.cards.read().hands[Seat::one].contains(card);
    };
    view.input.onRelease = [this](Card card, bool offered) {
        return offered && !holdsHand() && act(PutCardOnTable{card});
    };
}

void MatchFlow::setNewGameVars() {
    logWinResults("setNewGameVars");
    // Steps still pending belong to the old deal and would otherwise run on the new one's state.
    pacing_.cut();
    prompts.removeAllPopups();
    inStep_ = true;
    match.startNewGame();
}

void MatchFlow::deal(Shuffle shuffle) {
    setNewGameVars();
    // This hold has no set end, as the drawing takes as long as the pile lasts. sortCards replaces
    // it with a timed one.
    pacing_.hold();
    if (shuffle == Shuffle::heard) view_.game.sounds.play(view_.game.sounds.shuffle);
    presentation.showPile();
    simpleDraw(match.state.firstPlayerMove);
}

// Deals one card per call and then schedules itself for the next seat while the pile still has a
// top card. A seat that gets no card is simply passed over.
void MatchFlow::simpleDraw(Seat seat) {
    if (const auto card = dealCard(match.state, match.cards, match.options, seat)) {
        presentation.showDealtCard(*card, seat);
    }
    if (match.cards.topCard()) {
        pacing_.after(CardsView::dealInterval, [this, seat] { simpleDraw(nextPlayer(seat)); });
    } else {
        pacing_.after(lastCardTime, [this] { sortCards(); });
    }
}

void MatchFlow::sortCards() {
    finishDealing(match.state, match.cards, match.options);
    const std::optional<VoidDeal> voidDeal = match.settleDeal();
    presentation.showDealtHands();
    if (voidDeal) {
        // The hold lasts until the new deck is asked for: the notice appears after 1000 ms and
        // stays for retakeNoticeTime.
        pacing_.holdFor(voidNoticeDelay + retakeNoticeTime);
        pacing_.after(voidNoticeDelay, [this, voidDeal] { presentation.showVoidDeal(*voidDeal); });
        pacing_.after(voidNoticeDelay + retakeNoticeTime, [this] { deckAwaited.emit(); });
        return;
    }
    // The second layout of the user's hand starts only when the 500 ms are over, so its own time
    // is added to the hold.
    pacing_.holdFor(firstQuestionDelay + CardsView::layoutTime);
    pacing_.after(firstQuestionDelay, [this] {
        if (manner.laysOwnHandOutTwice) presentation.sortCardsPlayer(Seat::one);
        awaitAnswer();
    });
}

void MatchFlow::awaitAnswer() {
    presentation.showTurn();
    prompts.ask();
}

bool MatchFlow::act(const Move& move) {
    if (!inStep_ || !isUsersTurn()) return false;
    const TableAction action = match.actionOf(move);
    if (!match.allows(action)) return false;
    // The action is taken before it is announced, so a listener finds its effect in place. The
    // intake relies on this: after a deal's last card it already sees showsResults as true.
    take(action);
    acted.emit(action);
    return true;
}

// Does not ask whether the match allows the action, so a caller must have checked.
void MatchFlow::take(const TableAction& action) {
    // A copy, because apply changes the state at once and the play is shown from how the table
    // stood before it.
    const rules::TableState before = match.state;
    const Consequences consequences = match.apply(action);
    std::visit(Overloaded{
                   [&](PutCardOnTable play) {
                       presentation.showPlay(play.cID, before, consequences);
                       afterPlay(consequences);
                   },
                   [&](SetTrump) {
                       presentation.showTrump();
                       presentation.sortCardsPlayer(Seat::one);
                       awaitAnswer();
                   },
                   [&](ExchangeCards exchange) {
                       presentation.showExchange(exchange, consequences.noTrumpPlayer);
                       afterExchange(exchange);
                   },
                   [&](auto) { awaitAnswer(); },
               },
               action.move);
}

void MatchFlow::afterPlay(const Consequences& consequences) {
    // A score is present only when this card ended the deal, and then there is no next turn to
    // show.
    if (consequences.score) return showWinResults(*consequences.score);
    if (!view_.style.useOldLayout) pacing_.holdFor(CardsView::layoutTime);
    presentation.showTurn();
}

void MatchFlow::afterExchange(const ExchangeCards& exchange) {
    // The hands are laid out again only once the cards have crossed, but the next question below
    // does not wait for that.
    pacing_.after(CardsView::exchangeTime, [this, exchange] {
        for (const GlobalSeat seat : {exchange.p1, exchange.p2}) {
            presentation.sortCardsPlayer(match.seating.globalToLocalPlayer(seat));
        }
    });
    awaitAnswer();
}

void MatchFlow::proceedToNextPlayer(Seat seat) {
    // Moves the turn alone. The phase and the count of actions stay as they were.
    match.state.whatPlayerIsMakingTurn = seat;
    // Another player's countdown starts with a whole second.
    if (seat != Seat::one) presentation.clock.stopTimer();
    presentation.showTurn();
}

void MatchFlow::showWinResults(const rules::DealScore& score) {
    logWinResults("showWinResults enter");
    prompts.removeAllPopups();
    pacing_.cut();
    pacing_.hold();
    presentation.clock.stopTimer();
    // Worked out once from the points already booked, and handed on to finishResults, so both ends
    // of the sequence follow the same verdict.
    const std::optional<Team> winner = matchWinner(match.state, match.options);
    results_ = view_.popupLayer.add<ResultsSequence>(
        view_, ResultsSpec{.score = score,
                           .matchPoints = {{match.state.playerTeamPoints, match.state.opponentTeamPoints}},
                           .matchWinner = winner,
                           .wait = resultsWait,
                           .onScoreBoard = [this] { logWinResults("global score popup"); },
                           .onFinished = [this, winner] { finishResults(winner); }});
    if (winner) decided.emit();
}

void MatchFlow::finishResults(std::optional<Team> winner) {
    // Removed before any signal goes out, so listeners no longer see the table as showing results.
    safeRemove(results_);
    // After a decided match the hold is not released, so the table stays still.
    if (winner) return playedOut.emit(rules::endPlayedOut(*winner));
    logWinResults("start next game timer");
    presentation.showTurn();
    pacing_.release();
    deckAwaited.emit();
}

void MatchFlow::interrupt() {
    if (results_) logWinResults("syncGame kills results chain");
    inStep_ = false;
    pacing_.cut();
    // Held where they stand: the snapshot takes their place, and a table that is left keeps them under its notice.
    if (results_) results_->stop();
}

void MatchFlow::restore(const TableSnapshot& snapshot) {
    interrupt();
    safeRemove(results_);
    inStep_ = true;
    // Must come before match.restore, which overwrites the round that is compared here.
    if (snapshot.round != match.state.round) presentation.panels.clearMarks();
    match.restore(snapshot);
    for (const Seat seat : allSeats) {
        // A snapshot lists the clocks by global seat and the screen by local seat. snapshot()
        // makes the same conversion the other way.
        presentation.clock.playerTimers[seat] = snapshot.playerTimers[match.seating.localToGlobalPlayer(seat)];
    }
    presentation.showRestoredTable();
    prompts.ask();
    pacing_.holdFor(restoreTime);
    pacing_.after(restoreTime, [this] { presentation.showWinnerCardOnTable(); });
    view_.game.errorLogVars.set("turnSuiteAfterSync", number(match.state.turnSuite));
    view_.game.errorLogVars.set("gameSynced", true);
}

void MatchFlow::stopTimer() {
    presentation.clock.stopTimer();
    if (results_) results_->stop();
}

bool MatchFlow::isUsersTurn() const {
    const bool awaitsAction =
        match.gameStatus == GameStatus::turns || match.gameStatus == GameStatus::set_suite || match.lastTrump;
    return awaitsAction && match.state.whatPlayerIsMakingTurn == Seat::one;
}

CardSet MatchFlow::playableCards() const {
    // isUsersTurn also holds while a trump or an exchange answer is awaited, so the phase is
    // checked separately: cards are playable only during turns.
    if (!inStep_ || isCardsDrawing() || !isUsersTurn() || match.gameStatus != GameStatus::turns) return {};
    return legalCards(match.state, match.cards.read().hands[Seat::one], Seat::one);
}

GameStatus MatchFlow::shownStatus() const {
    // The results exist only on the screen, so while they are up they override the match's own
    // phase in snapshots, reports and logs.
    return results_ ? GameStatus::results : match.gameStatus;
}

TableSnapshot MatchFlow::snapshot() const {
    TableSnapshot snapshot = match.snapshot();
    snapshot.gameStatus = shownStatus();
    for (const Seat seat : allSeats) {
        snapshot.playerTimers[match.seating.localToGlobalPlayer(seat)] = presentation.clock.playerTimers[seat];
    }
    return snapshot;
}

TableReport MatchFlow::report() const {
    return {match.cards.rows(), match.state,
            TableReport::Online{std::string(nameOf(shownStatus())), match.turnID, number(match.seating.myGlobalID())}};
}

void MatchFlow::logWinResults(std::string_view step) const {
    const std::string line = fmt::format("{} | {} | round {} | status {} | turnID {} | resultsGroup {}",
                                         static_cast<std::int64_t>(view_.stage().now()), step, match.state.round,
                                         nameOf(shownStatus()), match.turnID, showsResults());
    view_.game.errorLogVars.append("winResultsLog", line, resultsLogLines);
}

}  // namespace brambek::table
