#pragma once
/// What the steps of a local match share: its state, its cards, its computer player and the table on the screen.

#include "ai/computer_player.h"
#include "base/random.h"
#include "rules/card_table.h"
#include "screens/table/local/deal_log.h"
#include "screens/table/local/table_talk.h"
#include "screens/table/view/counters.h"
#include "screens/table/view/seat_panel.h"

namespace brambek::table {

class Match {
public:
    /// Builds the table in `scene`.
    Match(const Builder& scene, Seating seating);

    /// The match moves on only by these timers and by touches.
    void after(int delay, Callback step);
    void killTimers() { timers_.reset(); }

    CardSet hand(Seat seat) const { return cards.read().hands[seat]; }
    Seat seatToMove() const { return state.whatPlayerIsMakingTurn; }

    /// Lights the seat's lamp; for a person also the hints and the idle reminder.
    void setActivePlayer(Seat seat);
    void sortCardsPlayer(Seat seat);
    void sortHumanHands();
    void updatePointsBribes();

    Game& game;
    /// The deck and the computer player draw apart from the rest, so that no tilt or remark changes a match.
    Random shuffles = game.random.fork();
    Random thoughts = game.random.fork();
    const Setup setup;
    TableView& view;
    rules::TableState state;
    rules::CardTable cards;
    ai::ComputerPlayer ai;
    DealLog log;
    /// From the moment a deal stands until the next one is shuffled.
    bool canShowMenu = false;
    /// Of two people, the one whose partner had the turn last. That hand cannot be touched.
    Seat idleHuman = Seat::none;

private:
    void showNicks();

    Scope timers_;
    PerSeat<Handle<SeatPanel>> indicators_;
    Counters& counters_;

public:
    TableTalk talk;
};

}  // namespace brambek::table
