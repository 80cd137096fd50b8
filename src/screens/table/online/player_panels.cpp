/*
 * Keeps one panel for each seat as the user sees the table, and passes turn lights, timer values
 * and no-trump marks on to it. The panels are made by showNicks, which can be called again
 * whenever the players or the seating change.
 */
#include "screens/table/online/player_panels.h"

#include "base/strings.h"
#include "shell/translation.h"

namespace brambek::table {
namespace {

/// The left seat's nick runs down towards the user's own panel.
constexpr std::size_t longestLeftNick = 18;

}  // namespace

PlayerPanels::PlayerPanels(TableView& view, const Manner& manner) : view_(view), manner_(manner) {}

void PlayerPanels::showNicks(std::span<const protocol::PlayerEntry> players, protocol::Seating seating) {
    const std::vector<std::string>& people = view_.game.translation.player1;
    const protocol::PlayerEntry nobody{.nick = people.empty() ? std::string() : people.front()};
    for (const Seat seat : allSeats) {
        // Global seat numbers start at 1 and the span at 0, so global seat 3 reads players[2].
        // Seats beyond the end of a short or empty list get the placeholder nick.
        const std::size_t index = number(seating.localToGlobalPlayer(seat)) - 1;
        protocol::PlayerEntry player = index < players.size() ? players[index] : nobody;
        if (seat == Seat::two) player.nick = utf8Substring(player.nick, 0, longestLeftNick);
        // The old panel goes before its handle is overwritten; otherwise a second call would leave
        // it on the screen under the new one.
        safeRemove(indicators_[seat]);
        indicators_[seat] = manner_.addPanel(view_, seat, player);
    }
}

void PlayerPanels::light(Seat seat) {
    lightSeat(indicators_, seat);
    for (const Handle<SeatPanel>& panel : indicators_) {
        if (panel) panel->hideTimer();
    }
}

void PlayerPanels::updateTimer(Seat seat, float usedShare) {
    if (indicators_[seat]) indicators_[seat]->updateTimer(usedShare);
}

void PlayerPanels::markNoTrump(Seat seat, Suit trump) {
    if (indicators_[seat]) indicators_[seat]->showNoTrump(trump);
}

void PlayerPanels::clearMarks() {
    for (const Seat seat : allSeats) markNoTrump(seat, Suit::none);
}

}  // namespace brambek::table
