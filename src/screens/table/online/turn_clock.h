#pragma once
/// The countdown on the avatar of the seat to move. It only shows the time; it ends no turn.

#include "base/signal.h"
#include "engine/timers.h"
#include "screens/table/view/vocabulary.h"

namespace brambek::table {

class PlayerPanels;

class TurnClock : public Owner {
public:
    TurnClock(Game& game, PlayerPanels& panels, int alarmSeconds);

    /// Gives every seat a whole turn.
    void reset();
    /// Lights the seat and counts its time down, starting the countdown if it stands. `none` lights nobody.
    void setActivePlayer(Seat seat);
    void stopTimer();

    /// In seconds, as are the next two. What is left goes on below 0.
    int gameTimeLimit = 60;
    PerSeat<int> playerTimers;
    PerSeat<int> playerTimersLimits;

    /// Once a second, with the seat whose time has just gone down.
    Signal<Seat> ticked;

private:
    void tick();
    void showRing();

    Game& game_;
    PlayerPanels& panels_;
    int alarmSeconds_;
    Seat seat_ = Seat::none;
    TimerId turnTimer_{};
};

}  // namespace brambek::table
