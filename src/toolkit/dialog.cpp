#include "toolkit/dialog.h"

namespace brambek {
namespace {

/// Not 0, so that the dialog is on the screen and takes touches from the moment it is made.
constexpr float firstAlpha = 0.01f;
constexpr Vec2 closeButtonSize{63, 63};

}  // namespace

// A fade that is cancelled counts as finished: no dialog is ever left half there.
Dialog::Dialog(Game& game, const DialogSpec& spec)
    : View(game), blocker(addBlocker(spec.darkness)), fadeTime_(spec.fadeTime) {
    moveTo(game.stage.center());
    alpha = firstAlpha;
    const auto raiseShield = [this] { shield_ = addBlocker(); };
    fadeIn_ = animate({.time = fadeTime_,
                       .alpha = 1,
                       .onStart = spec.shieldsFadeIn ? Callback(raiseShield) : Callback(),
                       .onComplete = [this] { finishOpening(); },
                       .onCancel = [this] { finishOpening(); }});

    game.stage.scenes.leaving.connect(*this, [this, stays = spec.outlivesScene](const std::string&) {
        if (closing_ || !stays) remove();
    });
    game.stage.onBackKey(*this, [this] {
        if (!isShowing()) return false;
        if (const Callback action = backAction_; action && !closing_) action();
        return true;
    });
}

void Dialog::finishOpening() {
    if (closing_) return;
    alpha = 1;
    safeRemove(shield_);
    opened.emit();
}

void Dialog::close(Callback then) {
    if (closing_ || !isAlive()) return;
    closing_ = true;
    game.stage.transitions.cancel(fadeIn_);
    addBlocker();
    const auto finish = [this, then = std::move(then)] { finishClosing(then); };
    animate({.time = fadeTime_, .alpha = 0, .onComplete = finish, .onCancel = finish});
}

void Dialog::finishClosing(const Callback& then) {
    const Callback next = then;  // Removal drops the transition that holds the original.
    remove();
    closed.emit();
    if (next) next();
}

Button& Dialog::addCloseButton(Vec2 at, Callback action) {
    return addCloseButton({.image = "images/netplay/close-btn", .at = at, .size = closeButtonSize}, std::move(action));
}

Button& Dialog::addCloseButton(const ButtonSpec& spec, Callback action) {
    Button& button = addButton(
        spec, action ? std::move(action) : [this] { close(); });
    onBack(ownedBy(button, [&button] { button.press(); }));
    return button;
}

}  // namespace brambek
