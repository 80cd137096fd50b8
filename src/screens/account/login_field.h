/// A box for an e-mail address or a password, with the marks by which the server's verdict on it is shown.
#pragma once

#include "toolkit/view.h"

namespace brambek::account {

class LoginField : public View {
public:
    /// With the key of a placeholder it takes a password, and masks it.
    LoginField(Game& game, float line, std::string_view passwordPlaceholder = {});

    const std::string& text() const;

    /// The tick blinks once, and the exclamation mark twice. Each takes the other's place.
    void blinkAccepted();
    void blinkRefused();
    void hideMarks() { marks_->removeChildren(); }

private:
    void blink(const PictureSpec& mark, int times);

    TextEntry* entry_ = nullptr;
    View* marks_ = nullptr;
};

}  // namespace brambek::account
