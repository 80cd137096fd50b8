/*
 * Builds a button's face from its description, and passes a tap through its checks, the click
 * sound and the press animation before the action runs. Parts that the description leaves out stay
 * null.
 */
#include "toolkit/button.h"

namespace brambek {
namespace {

constexpr float captionShareOfHeight = 0.34f;
constexpr float smallestCaption = 18;
constexpr float largestCaption = 34;
constexpr float captionShareOfWidth = 0.7f;

}  // namespace

Button::Button(Game& game, const ButtonSpec& spec, Callback action)
    : View(game), action_(std::move(action)), silent_(spec.silent), once_(spec.once) {
    if (!spec.image.empty()) {
        picture = &addPicture({.image = spec.image, .size = spec.size});
    } else if (spec.size) {
        // Without a picture, a clear box gives the button its size.
        newRect({}, *spec.size, Color::clear());
    }
    // Taken before the icon and caption are added, so that they do not count.
    const Vec2 face = size();
    if (!spec.icon.empty()) icon = &addPicture({.image = spec.icon, .at = spec.iconAt, .size = spec.iconSize});
    if (!spec.label.empty() || !spec.text.empty()) addCaption(spec, face);
    setScale(spec.scale);
    onRelease(*this, [this] { press(); });
}

void Button::addCaption(const ButtonSpec& spec, Vec2 face) {
    // A face 60 high gets 20.4; one 40 high would get 13.6 and is raised to 18.
    const float fittingSize = std::clamp(face.y * captionShareOfHeight, smallestCaption, largestCaption);
    label = &addLabel({.key = spec.label,
                       .text = spec.text,
                       .at = spec.labelAt,
                       .size = spec.fontSize > 0 ? spec.fontSize : fittingSize,
                       .font = spec.font,
                       .color = spec.color,
                       .maxWidth = spec.labelWidth > 0 ? spec.labelWidth : face.x * captionShareOfWidth});
}

void Button::press() {
    if (isLocked || !enabled_ || (mayPress && !mayPress())) return;
    if (!silent_) playClick();
    push(*this, [this] {
        // Set ahead of the action, so that the action can unlock the button again.
        isLocked = once_;
        if (action_) action_();
    });
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Reaches direct children that are painted. Parts nested in a group, or added later, keep
    // their look, and enabling clears an effect set elsewhere.
    for (const auto& part : children()) {
        if (auto* paint = dynamic_cast<Paint*>(part.get())) paint->effect = enabled ? Effect{} : Effect::inactive();
    }
}

}  // namespace brambek
