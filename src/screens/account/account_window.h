/// The frame that the profile and the login window share: a tall panel with a column of round buttons at its left edge.
#pragma once

#include "toolkit/dialog.h"

namespace brambek::account {

/// The buttons that act within the profile window, and from any other lead back to it.
enum class ProfileAction { rename, avatar, resetStatistics };

class AccountWindow : public Dialog {
protected:
    struct Frame {
        /// How far below the centre of the screen the panel stands.
        float drop = 0;
        bool fadesIn = true;
        /// Some of the buttons swell now and then.
        bool pulses = false;
    };

    /// Of the panel's heading, and of the close button in its corner, before the drop.
    static constexpr float titleY = -315;
    static constexpr Vec2 corner{298, -352};

    AccountWindow(Game& game, const Frame& frame);

    virtual void onProfileAction(ProfileAction action) = 0;
    void addHeading(std::string_view key);
    /// The window opens with the player shown as visible.
    void showInvisible(bool isInvisible);

private:
    void addSideMenu(const Frame& frame);
    void setInvisible(bool isInvisible);

    float drop_;
    Button* visible_ = nullptr;
    Button* invisible_ = nullptr;
};

}  // namespace brambek::account
