#pragma once
/// Where one table on a channel differs from another in what it shows and in what it lets the finger do.

#include <functional>

#include "protocol/player_entry.h"
#include "screens/table/view/counters.h"

namespace brambek::table {

class SeatPanel;
class TableView;

struct Manner {
    bool showHints = false;
    /// A card may be picked up at any time, and only a drop on the table plays it. Otherwise the hand is still until
    /// the user's turn has come and nothing moves, and then a tap is enough.
    bool freeHand = false;
    /// Once more after a deal's first layout, which is what turns a fan face up.
    bool laysOwnHandOutTwice = true;
    /// The device vibrates once the user has no more time than this.
    int alarmSeconds = 5;
    float trumpDialogDarkness = 0.1f;
    Vec2 countersAt;
    Counters::Look countersLook = Counters::Look::shadowed;
    float debugPanelAlpha = 0.5f;
    std::function<SeatPanel&(TableView&, Seat, const protocol::PlayerEntry&)> addPanel;
};

/// That of the table with a server, by this device's settings.
Manner onlineManner(const Game& game);

}  // namespace brambek::table
