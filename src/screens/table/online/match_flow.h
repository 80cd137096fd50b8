#pragma once
/// Takes an online match from step to step: each changes the state at once, and the animation follows.
/// It knows no channel. Whoever has one says what has happened, and listens for what the user does.

#include "base/signal.h"
#include "screens/table/online/pacing.h"
#include "screens/table/online/presentation.h"
#include "screens/table/online/prompts.h"
#include "screens/table/view/inspection.h"

namespace brambek::table {

class ResultsSequence;

class MatchFlow {
public:
    /// How long a deal's last trick stays in view before its results.
    static constexpr int resultsWait = 3000;

    enum class Shuffle { heard, silent };

    MatchFlow(TableView& view, const rules::Options& options, const Manner& manner);

    const Manner manner;
    protocol::OnlineMatch match;
    Presentation presentation;
    Prompts prompts;

    /// Forgets the deal, and stops whatever was being shown of it.
    void setNewGameVars();
    /// Deals the deck that the match has been given, and goes on to the first question, the first lead or a re-deal.
    void deal(Shuffle shuffle = Shuffle::heard);
    /// An action that the match allows.
    void take(const protocol::TableAction& action);
    /// The user's move. False, with nothing done, for one that cannot be made now.
    bool act(const protocol::Move& move);
    /// For a score that the match has booked. With it, a team that stands at the target has lost.
    void showWinResults(const rules::DealScore& score);
    /// Gives the turn to a seat other than the one that has it.
    void proceedToNextPlayer(Seat seat);

    /// The table is out of step or over: what it was showing stops, and the user can do nothing until `restore`. A
    /// deal's results stay in view, held, until a snapshot or the next deal takes their place.
    void interrupt();
    /// Likewise, but what is being shown runs on.
    void refuseMoves() { inStep_ = false; }
    void restore(const protocol::TableSnapshot& snapshot);
    /// Stops the countdown, and a deal's results where they stand.
    void stopTimer();

    /// Messages and touches must wait.
    bool isCardsDrawing() const { return pacing_.isCardsDrawing(); }
    bool showsResults() const { return static_cast<bool>(results_); }
    bool isUsersTurn() const;
    CardSet playableCards() const;

    /// With the phase and the clocks as they are on the screen.
    protocol::TableSnapshot snapshot() const;
    TableReport report() const;

    /// The user's own action, which has been taken.
    Signal<const protocol::TableAction&> acted;
    /// A deal's results or a re-deal notice have been shown, and the match goes on.
    Signal<> deckAwaited;
    /// A deal's score has ended the match; and later, when its results have been shown.
    Signal<> decided;
    Signal<const rules::MatchEnd&> playedOut;

private:
    void simpleDraw(Seat seat);
    void sortCards();
    void awaitAnswer();
    bool holdsHand() const { return isCardsDrawing() && !manner.freeHand; }

    void afterPlay(const protocol::Consequences& consequences);
    void afterExchange(const protocol::ExchangeCards& exchange);

    void finishResults(std::optional<Team> winner);
    void logWinResults(std::string_view step) const;
    protocol::GameStatus shownStatus() const;

    TableView& view_;
    Pacing pacing_;
    Handle<ResultsSequence> results_;
    bool inStep_ = true;
};

}  // namespace brambek::table
