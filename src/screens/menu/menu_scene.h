/// The scene "menu": the first one after the intro, and the one that the tables and the lobby return to.
#pragma once

#include "toolkit/screen.h"

namespace brambek::menu {

class MenuScene : public Screen {
public:
    using Screen::Screen;

private:
    void create() override;
    void onShow() override;
    void onHide() override;

    void tellNews();
    void addBackground();
    void updateVersionInfo();
    void addBigButton(std::string_view image, std::string_view label, float y, Callback action);
    void addIconButtons();
    void playOnline();
    void soundHandler();
    void leaveBreadcrumb(std::string_view step) const;

    Label* versionLine_ = nullptr;
    Button* soundOn_ = nullptr;
    Button* soundOff_ = nullptr;
    /// One of the two big buttons is on its way to acting, so the other must not.
    bool isButtonPressed_ = false;
};

}  // namespace brambek::menu
