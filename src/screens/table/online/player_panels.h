#pragma once
/// The panels of four people: their nicks and avatars, whose turn it is, and who is known to hold no trump.

#include <span>

#include "protocol/player_entry.h"
#include "protocol/seating.h"
#include "screens/table/online/manner.h"
#include "screens/table/view/seat_panel.h"

namespace brambek::table {

/// Until `showNicks` there are no panels, and nothing else has any effect.
class PlayerPanels {
public:
    PlayerPanels(TableView& view, const Manner& manner);

    /// `players` are in global seat order.
    void showNicks(std::span<const protocol::PlayerEntry> players, protocol::Seating seating);

    /// Lights this seat alone, and hides every ring.
    void light(Seat seat);
    void updateTimer(Seat seat, float usedShare);

    void markNoTrump(Seat seat, Suit trump);
    void clearMarks();

private:
    TableView& view_;
    const Manner& manner_;
    PerSeat<Handle<SeatPanel>> indicators_;
};

}  // namespace brambek::table
