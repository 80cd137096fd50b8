/*
 * Counts down the seconds of the seat to move and redraws its ring at each tick. `setActivePlayer`
 * chooses the seat, and one repeating timer serves whichever seat is active. Time left is kept per
 * seat, so a change of seat refills nothing; that takes `reset`.
 */
#include "screens/table/online/turn_clock.h"

#include <algorithm>

#include "platform/device.h"
#include "screens/table/online/player_panels.h"

namespace brambek::table {
namespace {

constexpr int tickTime = 1000;

}  // namespace

TurnClock::TurnClock(Game& game, PlayerPanels& panels, int alarmSeconds)
    : game_(game), panels_(panels), alarmSeconds_(alarmSeconds) {
    reset();
}

void TurnClock::reset() {
    playerTimers.values.fill(gameTimeLimit);
    playerTimersLimits = playerTimers;
}

void TurnClock::setActivePlayer(Seat seat) {
    seat_ = seat;
    panels_.light(seat);
    if (seat == Seat::none) return stopTimer();
    showRing();
    Timers& timers = game_.stage.timers;
    // A running timer is kept, so a new seat's first tick may come in less than a second.
    if (!timers.isRunning(turnTimer_)) turnTimer_ = timers.every(*this, tickTime, [this] { tick(); });
}

void TurnClock::stopTimer() {
    game_.stage.timers.cancel(turnTimer_);
}

void TurnClock::tick() {
    if (seat_ == Seat::one && playerTimers[seat_] <= alarmSeconds_) game_.platform.device.vibrate();
    --playerTimers[seat_];
    showRing();
    ticked.emit(seat_);
}

void TurnClock::showRing() {
    // With 45 of 60 seconds left the ring stands at 0.25. Time above the limit raises the limit,
    // so 70 of 60 gives 0 and not a negative share. A limit of 0 or less shows a full ring and
    // avoids dividing by zero.
    const int limit = std::max(playerTimers[seat_], playerTimersLimits[seat_]);
    panels_.updateTimer(seat_, limit > 0 ? 1 - static_cast<float>(playerTimers[seat_]) / limit : 1);
}

}  // namespace brambek::table
