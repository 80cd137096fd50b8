/*
 * Lays two pictures over each other and lets the visibility of the marked one be the state itself,
 * so no separate flag has to be kept in step. A tap and any outside caller both go through
 * `setChecked`, but only the tap plays the click and calls `onChange`.
 */
#include "toolkit/checkbox.h"

#include "toolkit/press.h"

namespace brambek {
namespace {

constexpr float labelGap = 4;

}  // namespace

Checkbox::Checkbox(Game& game, const CheckboxSpec& spec, std::function<void(bool)> onChange)
    : View(game),
      off_(addPicture({.image = spec.isRadio ? "images/radio-def" : "images/checkbox", .scale = spec.scale})),
      on_(addPicture({.image = spec.isRadio ? "images/radio-active" : "images/checkbox-checked", .scale = spec.scale})),
      isRadio_(spec.isRadio) {
    if (!spec.label.empty()) {
        addLabel({.key = spec.label,
                  .at = {off_.width * spec.scale / 2 + labelGap, 0},
                  .size = spec.fontSize,
                  .anchor = anchor::left,
                  .maxWidth = spec.labelWidth});
    }
    setChecked(spec.checked);
    onRelease(*this, [this, onChange = std::move(onChange)] {
        playClick();
        // A tap on a radio button that is already selected leaves it so, and `onChange` is still
        // told true.
        setChecked(isRadio_ || !isChecked());
        if (onChange) onChange(isChecked());
    });
}

void Checkbox::setChecked(bool checked) {
    on_.isVisible = checked;
    // A radio button's mark stands on its base; a ticked box takes the place of the empty one.
    off_.isVisible = isRadio_ || !checked;
}

}  // namespace brambek
