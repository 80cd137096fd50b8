/*
 * Builds an input box for an e-mail address or a password and blinks a mark beside it. A
 * placeholder key switches the icon, the placeholder and the masking together. The marks live in a
 * view of their own, so clearing them leaves the box untouched.
 */
#include "screens/account/login_field.h"

#include "toolkit/press.h"
#include "toolkit/text_entry.h"

namespace brambek::account {
namespace {

constexpr Vec2 iconAt{-176, 0};
constexpr Vec2 marksAt{205, 0};
/// Of fading in, of staying, and of fading out.
constexpr int blinkStep = 400;

}  // namespace

LoginField::LoginField(Game& game, float line, std::string_view passwordPlaceholder) : View(game) {
    const bool isPassword = !passwordPlaceholder.empty();
    y = line;
    // The entry does not exist yet at this point; the action reads the pointer only on release,
    // when it has been set.
    onRelease(addPicture({.image = "images/friends/message", .scale = 1.1f}), [this] { entry_->focus(); });
    addPicture({.image = isPassword ? "images/login/key" : "images/login/at-small", .at = iconAt});
    entry_ = &addTextEntry({.placeholder = passwordPlaceholder,
                            .placeholderText = isPassword ? "" : "Email",
                            .at = {14, 0},
                            .size = {328, 64},
                            .fontSize = 28,
                            .isSecure = isPassword});
    entry_->shrinkToFit();
    marks_ = &addView(marksAt);
}

const std::string& LoginField::text() const {
    return entry_->text();
}

void LoginField::blinkAccepted() {
    blink({.image = "images/appearance/ok", .scale = 0.5f, .alpha = 0}, 1);
}

void LoginField::blinkRefused() {
    blink({.image = "images/friends/exl", .alpha = 0}, 2);
}

void LoginField::blink(const PictureSpec& mark, int times) {
    // A mark that is still blinking is removed, so two verdicts never show together.
    hideMarks();
    Picture& picture = marks_->addPicture(mark);
    for (int turn = 0; turn < times; ++turn) {
        // Turn 0 fades in at 0 and out at 800; turn 1 fades in at 3 * 400 = 1200 and out at 5 *
        // 400 = 2000.
        picture.animate({.time = blinkStep, .delay = 3 * turn * blinkStep, .alpha = 1});
        picture.animate({.time = blinkStep, .delay = (3 * turn + 2) * blinkStep, .alpha = 0});
    }
}

}  // namespace brambek::account
