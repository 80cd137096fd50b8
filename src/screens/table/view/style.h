#pragma once
/// How one table looks: its designs, its card objects and its hands.

#include <optional>

#include "screens/table/view/layout.h"
#include "shell/constants.h"

namespace brambek::table {

struct CardStyle {
    int face = defaultFace;
    int back = defaultBack;
    /// Old-style designs get a much heavier paper overlay. Unless it is given here, the catalogue decides.
    std::optional<bool> old;
    bool animatedFlip = true;
    /// The drop shadows and the shading of the hints.
    bool shadowed = true;
    /// Each card's paper is mirrored and turned at random.
    bool turnedOverlay = false;
};

struct TableStyle {
    /// Fans with animated flips, or with `useOldLayout` lines with plain ones.
    TableStyle(const Layout& layout, bool useOldLayout)
        : cards{.animatedFlip = !useOldLayout},
          useOldLayout(useOldLayout),
          lines(layout.cardZonesOld()),
          dealTargets(layout.cardZones()) {}

    /// For a table that has only lines of its own, and plain cards on them.
    explicit TableStyle(const PerSeat<LineZone>& zones)
        : cards{.animatedFlip = false, .shadowed = false, .turnedOverlay = true}, useOldLayout(true), lines(zones) {
        for (const Seat seat : allSeats) dealTargets[seat] = zones[seat].center;
    }

    int board = defaultBoard;
    CardStyle cards;
    bool useOldLayout;
    PerSeat<LineZone> lines;
    PerSeat<Vec2> dealTargets;
    /// The hands that lie face up, large and in order.
    PerSeat<bool> openHands{{true, false, false, false}};
    /// A card from an open hand lands with a tilt of its own, as the others do. Otherwise it keeps its angle.
    bool tiltsOpenPlays = false;
};

}  // namespace brambek::table
