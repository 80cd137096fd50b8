/// A box to tick, or a radio button, with an optional label on its right.
#pragma once

#include "toolkit/view.h"

namespace brambek {

/// It stands by the centre of its box.
class Checkbox : public View {
public:
    /// A tap clicks, changes the state and tells `onChange`.
    Checkbox(Game& game, const CheckboxSpec& spec, std::function<void(bool)> onChange);

    bool isChecked() const { return on_.isVisible; }
    /// Tells nobody.
    void setChecked(bool checked);

private:
    Picture& off_;
    Picture& on_;
    bool isRadio_;
};

}  // namespace brambek
