/*
 * Builds the panel that account windows share, with its column of round buttons. Three buttons
 * call onProfileAction, which the derived window supplies, while the friends and login buttons
 * remove this window and lead elsewhere. Two buttons share one place for the player's visibility,
 * and showInvisible shows one and hides the other.
 */
#include "screens/account/account_window.h"

#include "screens/account/login_window.h"
#include "screens/common/lobby_events.h"
#include "screens/shop/premium_window.h"
#include "services/friends_api.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "toolkit/effects.h"

namespace brambek::account {
namespace {

constexpr Vec2 firstButtonAt{-347, -280};
constexpr float buttonPitch = 94;

}  // namespace

AccountWindow::AccountWindow(Game& game, const Frame& frame) : Dialog(game), drop_(frame.drop) {
    game.eventDispatcher.dispatch(DisconnectFromTheSecondChannel{});
    addSideMenu(frame);
    addPicture({.image = "images/friends/popup-profile.png", .at = {0, drop_}});
    if (!frame.fadesIn) cancelTransitions();
}

void AccountWindow::addHeading(std::string_view key) {
    addLabel({.key = key, .at = {0, titleY + drop_}, .size = 28.5, .color = ink::gold, .maxWidth = 360});
}

void AccountWindow::addSideMenu(const Frame& frame) {
    // Place 0 stands at y = -280 and place 3 at -280 + 3 * 94 = 2, both before the drop. A pulse
    // delay of 0 means that the button never pulses.
    const auto addRound = [&](int place, const std::string& picture, Callback action, int pulseDelay = 0) -> Button& {
        Button& button = addButton({.image = "images/netplay/profile/profile-btn-" + picture,
                                    .at = firstButtonAt + Vec2{0, drop_ + buttonPitch * static_cast<float>(place)}},
                                   std::move(action));
        // The name is itself a reference, so the capture refers to the button and stays good after
        // this function returns.
        if (frame.pulses && pulseDelay > 0) button.after(pulseDelay, [&button] { pulsateObject(button); });
        return button;
    };
    const auto acts = [this](ProfileAction action) { return [this, action] { onProfileAction(action); }; };
    const auto opens = [this](LoginAction action) {
        return [this, action] {
            remove();
            popupsLogin::mainLogin(game, action);
        };
    };

    addRound(0, "nickname-edit", acts(ProfileAction::rename), 200);
    addRound(1, "avatar", acts(ProfileAction::avatar), 400);
    Button& friends = addRound(2, "friends", [this] {
        remove();
        game.stage.scenes.gotoScene("friends");
    });
    // Each of this pair shows the present state, and a press asks for the opposite one.
    visible_ = &addRound(3, "visible", [this] { setInvisible(true); });
    invisible_ = &addRound(3, "invisible", [this] { setInvisible(false); });
    Button& login = addRound(4, "reg", opens(LoginAction::login), 600);
    addRound(5, "settings", opens(LoginAction::profile_settings), 900);
    addRound(6, "delete", acts(ProfileAction::resetStatistics));

    // This has to follow the creation of both buttons, because it uses both pointers without a
    // check.
    showInvisible(false);
    if (game.session.playerNotifications != 0) friends.addPicture({.image = "images/friends/exl", .at = {-29, -29}});
    if (game.player.isAuthorized) login.addPicture({.image = "images/appearance/ok", .at = {-24, 22}, .scale = 0.4f});
}

void AccountWindow::showInvisible(bool isInvisible) {
    invisible_->isVisible = isInvisible;
    visible_->isVisible = !isInvisible;
}

void AccountWindow::setInvisible(bool isInvisible) {
    // Only hiding needs premium. Becoming visible again does not, so a player whose premium has
    // ended is not stuck as invisible.
    if (isInvisible && !game.player.isPremium) {
        remove();
        return shop::showPremiumWindow(game);
    }
    // The buttons change in the callback and not on the press, so until it runs they keep showing
    // the old state.
    game.friendsAPI.setInvisibile(isInvisible, *this, [this, isInvisible] { showInvisible(isInvisible); });
}

}  // namespace brambek::account
