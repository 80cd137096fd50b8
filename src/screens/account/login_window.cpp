/*
 * Puts either the login pages under two tabs or the account settings into one account window,
 * depending on the action it is opened with. With the tabs, a tap goes through setHeaderTab, which
 * redraws the tab strip and tells LoginPages which page to show. With the settings, neither the
 * strip nor the pages exist and their pointers stay null.
 */
#include "screens/account/login_window.h"

#include <array>

#include "screens/account/account_window.h"
#include "screens/account/login_pages.h"
#include "screens/account/profile_window.h"
#include "screens/common/profile_settings.h"
#include "shell/player.h"

namespace brambek::account {
namespace {

constexpr float drop = 20;
constexpr float tabsY = -292;
constexpr Vec2 tabZone{200, 60};
constexpr Color litTab = Color::hex(0xE7D0B0);
constexpr Color dimTab = Color::hex(0x86746A);

enum TabIndex : std::size_t { logInTab, registerTab };

struct TabLook {
    std::string_view image;
    std::string_view key;
    float x;
};
constexpr std::array<TabLook, 2> tabLooks{{
    {"images/friends/tabs1", "auth_log_in", -138},
    {"images/friends/tabs2", "auth_register", 138},
}};

class LoginWindow : public AccountWindow {
public:
    LoginWindow(Game& game, LoginAction action) : AccountWindow(game, {.drop = drop, .fadesIn = false}) {
        action == LoginAction::login ? createHeader() : createProfileSettings();
        addCloseButton({.image = "images/close-button", .at = corner + Vec2{0, drop}, .scale = 0.8f}, {});
    }

private:
    void onProfileAction(ProfileAction) override {
        // This window goes first and the profile then opens without fading in, so the change looks
        // like one window turning into the other.
        remove();
        showProfile(game, false);
    }

    void createProfileSettings() {
        addHeading("account_settings");
        profileSettings(*this, {0, 52});
    }

    void createHeader() {
        addPicture({.image = "images/friends/header-line", .at = {0, tabsY}});
        tabs_ = &addView({0, tabsY});
        // The tap areas are laid on the window and not in tabs_, because highlight empties tabs_
        // at every change and would take them away.
        for (const TabIndex index : {logInTab, registerTab}) {
            addTapArea({tabLooks[index].x, tabsY}, tabZone, [this, index] { setHeaderTab(index); });
        }
        pages_ = &add<LoginPages>(game);
        highlight(logInTab);
    }

    void setHeaderTab(TabIndex index) {
        // A player who is logged in cannot go to registration; the tap is dropped without a click
        // or a change of tab.
        if (index == registerTab && game.player.isAuthorized) return;
        playClick();
        highlight(index);
        index == logInTab ? pages_->showFirstPage() : pages_->bodyRegister();
    }

    void highlight(TabIndex index) {
        tabs_->removeChildren();
        tabs_->addPicture({.image = tabLooks[index].image});
        for (const TabLook& tab : tabLooks) {
            // The entry is recognised by its address in tabLooks, which is why the loop must go by
            // reference: a copy would match nothing and leave both labels dim.
            const Color color = &tab == &tabLooks[index] ? litTab : dimTab;
            tabs_->addLabel({.key = tab.key, .at = {tab.x, 0}, .color = color, .maxWidth = tabZone.x});
        }
    }

    View* tabs_ = nullptr;
    LoginPages* pages_ = nullptr;
};

}  // namespace

void popupsLogin::mainLogin(Game& game, LoginAction action) {
    openDialog<LoginWindow>(game, action);
}

}  // namespace brambek::account
