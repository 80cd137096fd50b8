/*
 * Draws one card as a stack of pictures, and turns and moves it. A flight and a flip have separate
 * transitions, so a card can turn over while it flies, and delayed steps wait in pending_. The
 * fields open_ and home_ take their new values when a movement is ordered, not when it ends, so
 * callers can rely on them at once. While the card is held, flyTo changes only home_, which is why
 * a card must be released before it can be sent anywhere.
 */
#include "screens/table/view/card_object.h"

#include "base/random.h"
#include "engine/picture.h"
#include "engine/stage.h"
#include "shell/catalogue.h"
#include "toolkit/card_image.h"
#include "toolkit/game.h"

namespace brambek::table {
namespace {

constexpr int foldTime = 150;
constexpr int slowUnfoldTime = 350;
constexpr int shadeTime = 350;
constexpr float oldOverlayAlpha = 0.8f;
constexpr float overlayAlpha = 0.25f;

/// The corner offsets that squeeze a layer of `size` into a sliver, as seen from `fromPlayer`.
std::array<Vec2, 4> foldedCorners(Vec2 size, Seat fromPlayer) {
    // Seat three folds the upper and lower edges to the middle: 133 each way for a shadow 266
    // high. For the others, two opposite corners move by the width less 15, which is 160 for a
    // shadow 175 wide, and by 25 along the card.
    const float across = size.x - 15;
    constexpr float along = 25;
    const Vec2 toMiddle{0, size.y / 2};
    if (fromPlayer == Seat::three) return {toMiddle, -toMiddle, -toMiddle, toMiddle};
    if (fromPlayer == Seat::four) return {Vec2{}, Vec2{across, -along}, Vec2{}, Vec2{-across, along}};
    return {Vec2{across, along}, Vec2{}, Vec2{-across, -along}, Vec2{}};
}

// A share of 0 is flat and 1 is fully folded. Offsets come from each layer's own size, so that the
// larger shadows close together with the card.
void fold(const std::vector<Picture*>& layers, Seat fromPlayer, float share) {
    for (Picture* layer : layers) {
        layer->corners = foldedCorners({layer->width, layer->height}, fromPlayer);
        for (Vec2& corner : layer->corners) corner = corner * share;
    }
}

}  // namespace

// Pictures are added from the bottom up: shadows, the two sides, paper, shading. Changing the
// order changes what covers what.
CardObject::CardObject(Stage& stage, Game& game, Card card, Deck deck, const CardStyle& style)
    : Group(stage), card_(card), animatedFlip_(style.animatedFlip) {
    if (style.shadowed) {
        shadowBot_ = &newImage("images/cards/opponent-card-shadow.png", {}, Vec2{175, 266});
        shadowPlayer_ = &newImage("images/cards/player-card-shadow.png", {-12, 12}, Vec2{196, 287});
        changeCardShadowType(Shadow::none);
    }
    const Builder builder(game, *this);
    face_ = &getCardImage(builder, {style.face, rules::cardName(card, deck)}, VisualType::face);
    back_ = &getCardImage(builder, {style.back}, VisualType::back);
    showSide(false);

    overlay_ = &newImage("images/cards/card-overlay1.jpg", {}, cardSize);
    overlay_->blendMode = Blend::multiply;
    // One overlay serves both sides, so a single old side is enough to make it strong, unless the
    // style decides.
    overlay_->alpha = style.old.value_or(face_->cardData.old || back_->cardData.old) ? oldOverlayAlpha : overlayAlpha;
    if (style.turnedOverlay) {
        // Mirroring both ways equals a half turn, so the three tosses give four different looks of
        // the paper.
        if (game.random.chance(0.5)) overlay_->xScale = -1;
        if (game.random.chance(0.5)) overlay_->yScale = -1;
        if (game.random.chance(0.5)) overlay_->rotation = 180;
    }
    if (style.shadowed) {
        cardShading_ = &newImage("images/cards/card-shading.png", {}, cardSize);
        cardShading_->alpha = 0;
    }
}

Node& CardObject::face() const {
    return *face_;
}

void CardObject::openCard(Seat fromPlayer, bool instant) {
    // The card counts as open before the flip has begun, so a second call during the flip does not
    // restart it.
    if (std::exchange(open_, true)) return;
    if (instant || !animatedFlip_) return showSide(true);
    // First half of the flip: the back folds up, and unfold then swaps the sides while the card is
    // a sliver.
    flip_ = animate({.time = foldTime,
                     .onUpdate = [=, this](float share) { fold(foldingLayers(*back_), fromPlayer, share); },
                     .onComplete = [=, this] { unfold(fromPlayer); }});
}

void CardObject::openLater(int delay) {
    // The face is still transparent here and would otherwise get no touches. closeCard takes this
    // back.
    face_->isHitTestable = true;
    later(delay, [this] { openCard(); });
}

void CardObject::unfold(Seat fromPlayer) {
    // The shadows and overlay are shared by both sides, and the back is still folded: all are
    // straightened before the face starts from its own sliver.
    flatten();
    showSide(true);
    fold(foldingLayers(*face_), fromPlayer, 1);
    const bool quick = fromPlayer == Seat::three || fromPlayer == Seat::four;
    // outBack runs past 1 before it settles, so the share of the fold dips below 0 and the card
    // bulges a little.
    flip_ = animate({.time = quick ? foldTime : slowUnfoldTime,
                     .easing = Easing::outBack,
                     .onUpdate = [=, this](float share) { fold(foldingLayers(*face_), fromPlayer, 1 - share); }});
}

void CardObject::closeCard() {
    // Pending steps go first, or a delayed opening could turn the card up again. The flip is
    // stopped so that unfold does not follow. A flight goes on, which lets a card close on its
    // way.
    pending_.reset();
    stage().transitions.cancel(flip_);
    flatten();
    open_ = false;
    face_->isHitTestable = false;
    showSide(false);
}

void CardObject::showSide(bool faceUp) {
    face_->alpha = faceUp ? 1 : 0;
    back_->alpha = faceUp ? 0 : 1;
}

void CardObject::flatten() {
    // With a share of 0 every offset is zero, so the seat makes no difference.
    for (const CardPicture* side : {face_, back_}) fold(foldingLayers(*side), Seat::one, 0);
}

std::vector<Picture*> CardObject::foldingLayers(const CardPicture& side) const {
    std::vector<Picture*> layers{shadowBot_, shadowPlayer_, &side.card, overlay_, cardShading_};
    std::erase(layers, nullptr);
    return layers;
}

void CardObject::shadeUnshadeCard(bool shade) {
    // A repeated request leaves a running fade alone instead of starting it again.
    if (!cardShading_ || std::exchange(shaded_, shade) == shade) return;
    cardShading_->cancelTransitions();
    cardShading_->animate({.time = shadeTime, .alpha = shade ? 1 : 0, .easing = Easing::outExpo});
}

void CardObject::changeCardShadowType(Shadow shadow) {
    if (!shadowBot_) return;
    shadowBot_->alpha = shadow == Shadow::bot ? 1 : 0;
    shadowPlayer_->alpha = shadow == Shadow::player ? 1 : 0;
}

void CardObject::place(const Pose& pose) {
    release();
    pending_.reset();
    stage().transitions.cancel(flight_);
    home_ = pose;
    moveTo(pose.at);
    rotation = pose.rotation;
    setScale(pose.scale);
}

void CardObject::flyTo(const Pose& pose, int time) {
    // The home is noted even for a held card, so that whoever lets it go can still send it there.
    home_ = pose;
    if (held_) return;
    stage().transitions.cancel(flight_);
    flight_ = animate(
        {.time = time, .to = pose.at, .scale = pose.scale, .rotation = pose.rotation, .easing = Easing::outExpo});
}

void CardObject::later(int delay, Callback step) {
    after(delay, ownedBy(pending_, std::move(step)));
}

void CardObject::hold() {
    held_ = true;
    stage().transitions.cancel(flight_);
    stage().touches.setFocus(*face_);
}

void CardObject::release() {
    held_ = false;
    // The focus may belong to another card by now, and releasing a card that is not held must not
    // take it away.
    if (stage().touches.focus() == face_) stage().touches.clearFocus();
}

}  // namespace brambek::table
