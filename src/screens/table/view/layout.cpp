#include "screens/table/view/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"
#include "toolkit/layout.h"

namespace brambek::table {
namespace {

/// An arc of cards around a point far behind the seat.
struct Fan {
    float radius;
    float angle;
    float angleWide;
    float scale;
    /// The turn of the middle card.
    float rotation;
    /// How far the hand moves across on a wide screen.
    float wideShift;
};

constexpr PerSeat<Fan> fans{{{
    {.radius = 2300, .angle = 13.5f, .angleWide = 20, .scale = player1CardInHandScale, .rotation = 0, .wideShift = 0},
    {.radius = 900, .angle = 14.5f, .angleWide = 14.5f, .scale = 0.82f, .rotation = 90, .wideShift = 82},
    {.radius = 1400, .angle = 16.5f, .angleWide = 16.5f, .scale = 0.9f, .rotation = 180, .wideShift = 0},
    {.radius = 900, .angle = 14.5f, .angleWide = 14.5f, .scale = 0.82f, .rotation = -90, .wideShift = -82},
}}};

constexpr float less4CardsAngleForFan = 3;
/// In the row layout the user's avatar, 118 wide, stands against the left edge, and his row begins where even its
/// most tilted first card stays clear of it.
constexpr float avatarXOld = 59;
constexpr float avatarRightOld = 2 * avatarXOld;
constexpr float avatarGapOld = 4;

float rowStartOld() {
    const float tilt = radians(cardRotationRange);
    const Vec2 half = cardSize * player1CardInHandScale / 2;
    return avatarRightOld + avatarGapOld + half.x * std::cos(tilt) + half.y * std::sin(tilt);
}

/// The direction in which the top of a card points when it is turned by `degrees`.
Vec2 upwards(float degrees) {
    return {std::sin(radians(degrees)), -std::cos(radians(degrees))};
}

}  // namespace

Layout::Layout(const Stage& stage)
    : width(stage.width()), height(stage.height()), wideness(calculateAdaptivePosition(stage, 0, 1)) {}

PerSeat<Vec2> Layout::cardZones() const {
    return {{{{width / 2, height}, {21, height / 2 + 53}, {width / 2 + 50, 25}, {width - 21, height / 2 - 78}}}};
}

PerSeat<LineZone> Layout::cardZonesOld() const {
    return {{{
        {rowStartOld(), width + 20, {width / 2, height + 10}},
        {330, 515, {0, height / 2}},
        {width / 2 - 150, width - 115, {width / 2, -10}},
        {190, 460, {width, height / 2}},
    }}};
}

Pose Layout::fanPose(Seat seat, int index, int count) const {
    const Fan& fan = fans[seat];
    const float range = count == 1 ? 0 : count < 4 ? less4CardsAngleForFan * count : adaptive(fan.angle, fan.angleWide);
    const float rotation = fan.rotation + range / std::max(count - 1, 1) * index - range / 2;
    const Vec2 middle = cardZones()[seat] + Vec2{adaptive(0, fan.wideShift), 0};
    return {middle + (upwards(rotation) - upwards(fan.rotation)) * fan.radius, rotation, fan.scale};
}

Vec2 Layout::attackPlayerZone(Seat seat) const {
    constexpr PerSeat<Vec2> spots{{{{30, 435}, {-130, 370}, {-10, 290}, {130, 330}}}};
    return spots[seat] + Vec2{width / 2, 0};
}

Vec2 Layout::endTurnZone(Seat seat) const {
    return PerSeat<Vec2>{
        {{{width / 2 + 30, width + 300}, {-300, 370}, {width / 2 - 10, -300}, {width + 300, 330}}}}[seat];
}

Vec2 Layout::nickPosition(Seat seat) const {
    return PerSeat<Vec2>{{{
        {width / 2 - adaptive(360, 455), 597},
        {adaptive(151, 234), 265},
        {width / 2 - 217, 154},
        {width - adaptive(151, 234), 485},
    }}}[seat];
}

Vec2 Layout::avatarPosition(Seat seat, bool useOldLayout) const {
    return PerSeat<Vec2>{{{
        {useOldLayout ? avatarXOld : width / 2 - adaptive(447, 580), 693},
        {adaptive(61, 145), 183},
        {width / 2 - 294, 70},
        {width - adaptive(61, 143), 557},
    }}}[seat];
}

Vec2 Layout::countersPosition() const {
    return {width / 2 + adaptive(330, 455), nickPosition(Seat::one).y};
}

Vec2 Layout::playedCardsButtonPosition(bool useOldLayout) const {
    return useOldLayout ? Vec2{width / 2 - adaptive(400, 500), 70} : Vec2{width / 2 + adaptive(449, 582), 695};
}

}  // namespace brambek::table
