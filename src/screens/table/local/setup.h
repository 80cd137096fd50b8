#pragma once
/// Who sits at a local table, and the settings by which its match is played.

#include "rules/options.h"
#include "screens/table/view/style.h"

namespace brambek {
class Settings;
}

namespace brambek::table {

enum class Seating {
    /// The scene "game": the user at seat one, and three computer players.
    alone,
    /// The scene "game2players": two partners share the device, at seats one and three.
    hotSeat,
};

/// Read once, when the table is built.
struct Setup {
    Setup(const Game& game, Seating seating);

    bool isAlone() const { return seating == Seating::alone; }
    bool isHuman(Seat seat) const { return seat == Seat::one || (seat == Seat::three && !isAlone()); }

    Seating seating;
    rules::Options options;
    TableStyle style;
    int difficulty;
    bool removeByClick;

    // None of these is ever on at the hot-seat table.
    bool showHints;
    bool showTurnColorIndicator;
    bool botsComments;
    bool tellStories;
};

/// Unlike the other options, these are read anew for every deal.
rules::RetakeRules readRetakeRules(const Settings& settings);

}  // namespace brambek::table
