#pragma once
/// Where things lie on a table. Seats are screen seats: one at the bottom, then left, top and right.

#include "base/geometry.h"
#include "screens/table/view/vocabulary.h"

namespace brambek::table {

inline constexpr Vec2 cardSize{160, 250};

/// The largest random tilt of a played card, of a card in a line and of a card dealt to the user.
inline constexpr int cardRotationRange = 5;
inline constexpr int opponentCardRotationRange = 3;
/// The largest random shift of a card in a line, across the line.
inline constexpr int lineScatter = 10;
inline constexpr float player1CardInHandScale = 1.25f;
/// The size of a card in the trick.
inline constexpr float trickScale = 1.1f;

struct Pose {
    Vec2 at;
    float rotation = 0;
    float scale = 1;
};

/// A straight hand. It runs along x at the top and the bottom, and along y at the sides.
struct LineZone {
    float start = 0;
    float end = 0;
    Vec2 center;
};

constexpr bool sitsAtSide(Seat seat) {
    return seat == Seat::two || seat == Seat::four;
}

/// The angle at which a seat's cards are dealt and lie in a line.
constexpr float baseRotation(Seat seat) {
    return sitsAtSide(seat) ? 90 : 0;
}

/// The positions that all tables share.
struct Layout {
    explicit Layout(const Stage& stage);

    float width;
    float height;
    /// 0 on a narrow screen, 1 on a wide one.
    float wideness;

    Vec2 center() const { return {width / 2, height / 2}; }

    /// The middle of each hand on a narrow screen, which is also where dealt cards land.
    PerSeat<Vec2> cardZones() const;
    PerSeat<LineZone> cardZonesOld() const;
    /// Card `index` of a fan of `count`.
    Pose fanPose(Seat seat, int index, int count) const;

    /// Where the seat's card lies in the trick.
    Vec2 attackPlayerZone(Seat seat) const;
    /// The point off the screen to which the seat's tricks fly.
    Vec2 endTurnZone(Seat seat) const;

    /// The turn lamp; the nick runs on from it.
    Vec2 nickPosition(Seat seat) const;
    Vec2 avatarPosition(Seat seat, bool useOldLayout) const;
    /// The icon of the trick counter.
    Vec2 countersPosition() const;
    Vec2 playedCardsButtonPosition(bool useOldLayout) const;
    Vec2 suiteCirclePosition() const { return {width - 68, 68}; }

    float adaptive(float normal, float wide) const { return normal + (wide - normal) * wideness; }
};

}  // namespace brambek::table
