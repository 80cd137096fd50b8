/*
 * Draws a lever between two deck pictures, and a tap on the lever or on either picture flips it. A
 * flip stores the setting at once and then swings four parts to the other side, while `isRight_`
 * follows only when the move has ended.
 */
#include "screens/setup/deck_lever.h"

#include "shell/settings.h"
#include "toolkit/press.h"

namespace brambek::setup {
namespace {

constexpr std::string_view smallDeckSetting = "cards_amount";
constexpr float deckX = 148;
constexpr float handleX = 53;
constexpr float handleTurn = 30;
constexpr float glowInnerEdge = 45;
constexpr int moveTime = 1000;

}  // namespace

DeckLever::DeckLever(Game& game, Vec2 at) : View(game) {
    moveTo(at);
    glow_ = &addPicture({.image = "images/new_game/switcher-glow-add.png",
                         .at = {-glowInnerEdge, 0},
                         .anchor = anchor::right,
                         .blend = Blend::add});
    onRelease(addPicture({.image = "images/new_game/deck24", .at = {-deckX, 0}}), [this] { flip(); });
    onRelease(addPicture({.image = "images/new_game/deck32", .at = {deckX, 0}}), [this] { flip(); });

    lever_ = &addView();
    lever_->addPicture({.image = "images/new_game/switcher-bg"});
    shadow_ = &lever_->addPicture({.image = "images/new_game/handle-shadow.png", .at = {-handleX, 6}});
    arm_ = &lever_->addPicture({.image = "images/new_game/handle2"});
    handle_ = &lever_->addPicture({.image = "images/new_game/handle1", .at = {-handleX, 0}});
    onRelease(*lever_, [this] { flip(); });

    // The parts are built in the left position, so a stored 0 needs one flip, which writes the
    // same 0 back.
    if (game.settings.getNumber(smallDeckSetting) == 0) flip();
}

void DeckLever::flip() {
    // During a move `isRight_` still holds the old side, so another tap on a deck picture aims at
    // the same side again instead of turning back.
    const bool toRight = !isRight_;
    const float side = toRight ? 1 : -1;
    game.settings.setSetting(smallDeckSetting, toRight ? 0 : 1);

    const auto swing = [](Node* part, Tween tween) {
        tween.time = moveTime;
        tween.easing = Easing::outBack;
        part->animate(std::move(tween));
    };
    // To the right `side` is 1: the handle goes from x -53 to 53, and the arm is mirrored by an
    // `xScale` of -1.
    swing(handle_, {.x = side * handleX, .rotation = toRight ? handleTurn : 0});
    swing(shadow_, {.x = side * handleX});
    swing(arm_, {.xScale = -side});
    swing(glow_, {.x = side * glowInnerEdge, .xScale = -side});

    // Only the first flip of a move finds the lever unlocked and starts the timer, so each move
    // ends once.
    if (std::exchange(lever_->isLocked, true)) return;
    after(moveTime, [this, toRight] {
        isRight_ = toRight;
        lever_->isLocked = false;
    });
}

}  // namespace brambek::setup
