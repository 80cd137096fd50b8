/// The game's button: a picture with an icon and a caption, which clicks, springs and then acts.
#pragma once

#include "toolkit/press.h"
#include "toolkit/view.h"

namespace brambek {

/// It is a view, so that more can be added to its face. It ignores taps while `isLocked` is set.
class Button : public View {
public:
    Button(Game& game, const ButtonSpec& spec, Callback action);

    /// Null where the description names none.
    Picture* picture = nullptr;
    Picture* icon = nullptr;
    Label* label = nullptr;

    /// Asked when the finger lifts, ahead of the sound and the animation. False ignores the tap.
    std::function<bool()> mayPress;

    /// What a tap does.
    void press();
    /// A disabled button is greyed and ignores taps.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

private:
    void addCaption(const ButtonSpec& spec, Vec2 face);

    Callback action_;
    bool silent_;
    bool once_;
    bool enabled_ = true;
};

}  // namespace brambek
