/*
 * Builds the marks of one player: a turned row with lamp, nick and plate, and if asked for an
 * avatar with a timer ring and a glow at the screen's edge. `nickEnd_` ties the row together:
 * `addNick` sets it, `keepClearOfTrick` may shorten it, and the plate and the missing trump mark
 * are placed by it, so the constructor must keep that order. Afterwards `setActive`, `updateTimer`
 * and `showNoTrump` change the panel, and `lightSeat` lights one seat and puts out the others.
 */
#include "screens/table/view/seat_panel.h"

#include <algorithm>
#include <cmath>

namespace brambek::table {
namespace {

constexpr Vec2 lampSize{25, 25};
constexpr float lampScale = 1.1f;
constexpr float nickGap = 24;
constexpr float plateGap = 6;
constexpr float avatarWidth = 118;
constexpr float markScale = 0.45f;
constexpr Vec2 strokeSize{69, 47};
constexpr int lampTime = 1500;
constexpr int glowTime = 1000;
constexpr int ringTime = 300;
constexpr Vec2 glowSize{545, 209};
constexpr PerSeat<Vec2> glowStretch{{{{2, 1}, {1.1, 0.6}, {1.5, 0.6}, {1.1, 0.6}}}};
constexpr PerSeat<float> glowRotation{{0, 90, 180, -90}};
constexpr PerSeat<float> nickRotation{{0, 90, 0, -90}};

// A fade still running is dropped first, or the two would pull at the alpha together when the turn
// passes quickly.
void fade(Node& node, bool in, int time) {
    node.cancelTransitions();
    node.animate({.time = time, .alpha = in ? 1 : 0, .easing = Easing::outExpo});
}

}  // namespace

SeatPanel::SeatPanel(TableView& table, Seat seat, const SeatSpec& spec)
    : View(table.game), row_(addView(spec.lampAt.value_or(table.layout.nickPosition(seat)))) {
    row_.rotation = nickRotation[seat];
    Label& nick = addNick(spec);
    // A row with a place of its own in `lampAt` isn't moved.
    if (seat == Seat::three && !spec.lampAt) keepClearOfTrick(table, nick);
    addPlate();
    // The lamps are turned back, so that the light falls on them as on everything else.
    PictureSpec lamp{.image = "images/turn-ind-def", .size = lampSize, .scale = lampScale, .rotation = -row_.rotation};
    row_.addPicture(lamp);
    // The green lamp lies over the plain one and starts hidden; `setActive` fades only this one.
    lamp.image = "images/turn-ind-green";
    lamp.alpha = 0;
    lamp_ = &row_.addPicture(lamp);

    if (spec.glows) addGlow(table, seat);
    if (spec.avatar) {
        avatar_ = &showUserAvatar(*this, *spec.avatar);
        ring_ = &avatar_->bgActive;
        avatar_->moveTo(table.layout.avatarPosition(seat, table.style.useOldLayout));
        // Brings the avatar to a width of 118 whatever its own size: one 236 wide is scaled by
        // 0.5.
        avatar_->setScale(avatarWidth / avatar_->size().x);
    }
}

Label& SeatPanel::addNick(const SeatSpec& spec) {
    Label& nick = row_.addLabel({.text = spec.nick,
                                 .at = {nickGap, 0},
                                 .size = spec.fontSize,
                                 .font = PTSERIF,
                                 .color = spec.color,
                                 .anchor = anchor::left,
                                 .shadow = Text::Shadow{{2, 2}, Color::grey(0, 0.8f)}});
    if (spec.embossed) {
        nick.shadow.reset();
        nick.emboss.emplace();
    }
    nickEnd_ = nickGap + nick.size().x;
    return nick;
}

void SeatPanel::addPlate() {
    // Boards come in every colour; the plate keeps a nick readable on all of them.
    const float left = -nickPlateHeight / 2;
    const float right = nickEnd_ + nickPlateHeight / 3;
    Shape& plate = row_.newRoundedRect({(left + right) / 2, 0}, {right - left, nickPlateHeight}, nickPlateHeight / 2,
                                       Color::hex(0x140A05, 0.5f));
    plate.strokeWidth = 1.5f;
    plate.stroke = Color::hex(0xC4862A, 0.55f);
    // The nick was added before the plate, which would otherwise cover it.
    plate.toBack();
}

void SeatPanel::keepClearOfTrick(const TableView& table, Label& nick) {
    // The partner's card in the trick lies just right of and below the plate, at any tilt, and the mark of a
    // missing trump needs its room between the two.
    const float tilt = radians(cardRotationRange);
    const Vec2 card = cardSize * trickScale / 2;
    // At a tilt of 5 degrees the half width is 88 * 0.996 + 137.5 * 0.087, about 99.6, so the card
    // reaches to about 109.6 left of the middle of the screen.
    const float cardLeft =
        table.layout.attackPlayerZone(Seat::three).x - card.x * std::cos(tilt) - card.y * std::sin(tilt);
    // The mark's centre lies `nickGap` past the nick, as in `showNoTrump`, so it ends 24 + 69 *
    // 0.45 / 2, about 39.5, past it.
    const float markEnd = nickGap + strokeSize.x * markScale / 2;
    float excess = row_.x + nickEnd_ + markEnd + plateGap - cardLeft;
    if (excess <= 0) return;
    // A long nick runs out to the left instead, as far as the avatar on the left allows.
    const float leftmost = table.layout.avatarPosition(Seat::two, false).x + avatarWidth / 2 + plateGap;
    // `max` keeps the shift from turning negative, which would move the row towards the card.
    const float shift = std::min(excess, std::max(0.0f, row_.x - nickPlateHeight / 2 - leftmost));
    row_.x -= shift;
    excess -= shift;
    if (excess <= 0) return;
    // Still too long: it is drawn narrower, but whole.
    nick.setMaxWidth(nick.size().x - excess);
    // The squeeze is in `xScale` and not in the size, so both are needed for the drawn end.
    nickEnd_ = nickGap + nick.size().x * nick.xScale;
}

void SeatPanel::addGlow(TableView& table, Seat seat) {
    const Layout& layout = table.layout;
    const Vec2 hand = layout.cardZones()[seat];
    const PerSeat<Vec2> edges{{{{hand.x, layout.height + 15}, {0, hand.y}, {hand.x, 0}, {layout.width, hand.y}}}};
    glow_ =
        table.menuLayer.addPicture({.image = "images/glow-add",
                                    .at = edges[seat],
                                    .size = Vec2{glowSize.x * glowStretch[seat].x, glowSize.y * glowStretch[seat].y},
                                    .anchor = anchor::bottom,
                                    .alpha = 0,
                                    .rotation = glowRotation[seat],
                                    .blend = Blend::add});
    glow_->toBack();
    // The glow belongs to the menu layer, so it wouldn't go with the panel by itself.
    onFinalize([this] { safeRemove(glow_); });
}

void SeatPanel::setActive(bool active) {
    // Stops a repeated call from starting the fade again.
    if (std::exchange(active_, active) == active) return;
    fade(*lamp_, active, lampTime);
    if (glow_) fade(*glow_, active, glowTime);
}

void SeatPanel::updateTimer(float usedShare) {
    if (!ring_) return;
    // Shows the ring again after `hideTimer`.
    ring_->alpha = 1;
    float& progress = ring_->effect.progress();
    if (avatar_) {
        ring_->animate({.time = ringTime, .values = {{&progress, usedShare}}, .easing = Easing::outBack});
    } else {
        progress = usedShare;
    }
}

void SeatPanel::hideTimer() {
    if (ring_) ring_->alpha = 0;
}

void SeatPanel::showNoTrump(Suit trump) {
    // The old mark goes first, so a second call doesn't leave two marks and `Suit::none` just
    // clears it.
    safeRemove(noTrumpMark_);
    if (trump == Suit::none) return;
    noTrumpMark_ = row_.addView({nickEnd_ + nickGap, 0});
    noTrumpMark_->setScale(markScale);
    noTrumpMark_->addPicture({.image = suitPicture(trump), .size = Vec2{58, 59}});
    noTrumpMark_->addPicture({.image = "images/stroke", .size = strokeSize});
}

void lightSeat(const PerSeat<Handle<SeatPanel>>& indicators, Seat seat) {
    for (const Seat each : allSeats) {
        if (indicators[each]) indicators[each]->setActive(each == seat);
    }
}

}  // namespace brambek::table
