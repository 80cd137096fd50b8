/*
 * Builds the main menu and decides what each of its buttons leads to. `create` lays out the
 * background, the two big buttons and the row of icons, and `onShow` then brings up the news, a
 * new card and the notification prompt. The user's ID, the sound setting and the session's state
 * are read from the shared game object, and the version line is rewritten when events report a
 * change. Breadcrumbs mark the stages of the scene's life for crash reports.
 */
#include "screens/menu/menu_scene.h"

#include <fmt/format.h>

#include "screens/common/web_pages.h"
#include "screens/menu/about_window.h"
#include "screens/menu/logo.h"
#include "screens/menu/rules_window.h"
#include "screens/menu/statistics_window.h"
#include "screens/outreach/announcement_window.h"
#include "screens/outreach/our_games_window.h"
#include "screens/outreach/promo_code.h"
#include "screens/rewards/new_visual.h"
#include "screens/setup/connection_prompt.h"
#include "screens/setup/new_game_dialog.h"
#include "screens/setup/notification_prompt.h"
#include "services/ad_policy.h"
#include "services/announcement.h"
#include "services/user_initialisation.h"
#include "shell/account_events.h"
#include "shell/analytics.h"
#include "shell/config.h"
#include "shell/constants.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/event_dispatcher.h"
#include "shell/menu_params.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/sounds.h"
#include "shell/translation.h"
#include "toolkit/custom_popup.h"
#include "toolkit/effects.h"
#include "toolkit/layout.h"

namespace brambek::menu {
namespace {

constexpr float backgroundWidth = 1666;
constexpr float iconRowHeight = 93;
constexpr float iconPitch = 127;

}  // namespace

void MenuScene::create() {
    leaveBreadcrumb("show will start");
    game.analytics.logEvent("enteringMenu");
    showBannerFunc(game);
    addBackground();
    addBigButton("images/main_menu/btn", "start_game", 399, [this] { setup::startGame(game); });
    addBigButton("images/main_menu/btn-online", "ONLINE", 541, [this] { playOnline(); });
    addIconButtons();
    outreach::redeemCodes::show(*this, {game.stage.width() - calculateAdaptivePosition(game.stage, 98, 240), 0});
    onFinalize([this] { leaveBreadcrumb("hide did start/end"); });
    leaveBreadcrumb("show will end");
}

void MenuScene::onShow() {
    leaveBreadcrumb("show did start");
    tellNews();
    // The prompt waits until the player has at least one game behind them.
    if (game.settings.getTotalGames() >= 1) setup::allowNotifications(game);
    leaveBreadcrumb("show did end");
}

void MenuScene::onHide() {
    leaveBreadcrumb("hide will start");
    // Transitions still running on the stage are cancelled before the scene goes out of sight.
    game.stage.transitions.cancelAll();
    leaveBreadcrumb("hide will end");
}

void MenuScene::tellNews() {
    // One callback serves both paths: it runs at once when there is no news to show, and otherwise
    // it is handed to the announcement, so that the two do not compete for the screen.
    const auto revealNewCard = [this] { rewards::getUserNewCard(game, *this); };
    // News is due only on arrival from the intro, so coming back from a game or the lobby goes
    // straight to the card.
    if (!params<MenuParams>().fromIntro || !game.announcement.isDue()) return revealNewCard();
    // The news goes into the scene, beneath the notification prompt, which opens at once over everything.
    after(400, [this, revealNewCard] {
        game.analytics.logEvent("showAnnouncement");
        outreach::announcement::show(game, *this, revealNewCard);
    });
}

void MenuScene::addBackground() {
    const Stage& stage = game.stage;
    constexpr std::string_view image = "images/menu-bg@2x.jpg";
    // Narrower stages get the full 1666, which overhangs at the sides: 1280 leaves 193 on each.
    // From 1666 upwards the picture is 50 wider than the stage.
    const float width = stage.width() < backgroundWidth ? backgroundWidth : stage.width() + 50;
    addParallaxEffect(addPicture({.image = image, .at = stage.center(), .size = Vec2{width, stage.height()}}),
                      {.paint1 = image, .paint2 = "images/menu-bg-d.jpg"});
    add<Logo>(game, Vec2{stage.center().x - 2, 190});

    // The label starts without text, and must exist before the first `updateVersionInfo`, which
    // writes through this pointer.
    versionLine_ = &addLabel({.at = {calculateAdaptivePosition(stage, 40, 80), 30},
                              .size = 16,
                              .color = Color::hex(0x9D8A7B),
                              .anchor = anchor::left,
                              .shadow = Text::Shadow{{2, 2}, Color::grey(0)}});
    updateVersionInfo();
    // The user's ID may still be 0 when the menu opens, so the line is written again when either
    // event arrives.
    game.eventDispatcher.on<UpdateUID>(*this, [this] { updateVersionInfo(); });
    game.eventDispatcher.on<CheckConnectionResult>(*this, [this] { updateVersionInfo(); });
}

void MenuScene::updateVersionInfo() {
    const UserID userID = game.player.userID;
    // On Android, with the language "en" and the user 57, the line ends in "A/en. user ID: 57".
    // Other platforms show "i", and an ID of 0 shows dashes.
    versionLine_->setText(fmt::format("ver. {} {}/{}. {}", appVersion, game.config.isAndroid() ? "A" : "i",
                                      game.translation.lang,
                                      userID != 0 ? fmt::format("user ID: {}", userID) : "User ID: ----"));
}

void MenuScene::addBigButton(std::string_view image, std::string_view label, float y, Callback action) {
    Button& button = addButton({.image = image,
                                .label = label,
                                .at = {game.stage.center().x, y},
                                .fontSize = 38,
                                .color = Color::hex(0xFBEAB4),
                                .labelWidth = 280},
                               [this, action = std::move(action)] {
                                   // Cleared before the action, as the action may leave the player
                                   // in the menu, for example with a popup, and the buttons must
                                   // then work again.
                                   isButtonPressed_ = false;
                                   action();
                               });
    // Both big buttons share this flag, so a press on one blocks the other until its action runs.
    // `exchange` returns the old value: the first press finds false and is let through, and a
    // second finds true and is refused.
    button.mayPress = [this] { return !std::exchange(isButtonPressed_, true); };
}

void MenuScene::addIconButtons() {
    const Stage& stage = game.stage;
    const float margin = calculateAdaptivePosition(stage, 105, 147);
    // Places count inwards from the edge, and `right` mirrors `left`. With a margin of 105 on a
    // stage 1280 wide, place 1 is at 232 on the left and 1048 on the right.
    const auto left = [&](float place) { return margin + place * iconPitch; };
    const auto right = [&](float place) { return stage.width() - left(place); };
    const auto addIcon = [&](const std::string& name, float x, Callback action) -> Button& {
        return addButton({.image = "images/main_menu/" + name, .at = {x, stage.height() - iconRowHeight}},
                         std::move(action));
    };

    addIcon("vk", left(0), [this] { openCommunityPage(game); });
    addIcon("about", left(1), [this] { showAbout(game); });
    addIcon("our-games", left(2), [this] {
        outreach::ourGames::show(game);
    }).addPicture({.image = "images/main_menu/ads", .at = {-10, -20}});
    addIcon("rules", right(2), [this] { showRules(game); });
    addIcon("stat", right(1), [this] { showStatistics(game); });
    // The two sound buttons share one place, and just one is visible at a time. The picture shows
    // the present state, and a tap on either one switches it.
    soundOn_ = &addIcon("sound-on", right(0), [this] { soundHandler(); });
    soundOff_ = &addIcon("sound-off", right(0), [this] { soundHandler(); });
    (game.settings.isOn("sound") ? soundOff_ : soundOn_)->isVisible = false;
}

void MenuScene::playOnline() {
    // The checks go from the most final to the least: an outdated game can't play online at all, a
    // user who is not ready yet gets the connection prompt, and the rest enter the lobby.
    if (!game.session.gameLastVersion) {
        showCustomPopup(game, translate("update_game_to_last_verstion_to_play_online_mode"));
    } else if (!game.session.userInited) {
        setup::checkingOnlineConnection(game);
        // Starts the user's initialisation unless one is already under way, so repeated taps do
        // not start a second.
        if (!game.session.isUserIniting) game.userInit.initGetUserData(true);
    } else {
        game.stage.scenes.gotoScene("lobby");
    }
}

void MenuScene::soundHandler() {
    // The stored setting, the sound player and the two buttons must agree, so they are all set
    // from this one value. The setting is what the next menu reads.
    const bool enabled = !game.settings.isOn("sound");
    game.settings.setSetting("sound", enabled ? 1 : 0);
    game.sounds.soundsEnabled = enabled;
    soundOn_->isVisible = enabled;
    soundOff_->isVisible = !enabled;
}

void MenuScene::leaveBreadcrumb(std::string_view step) const {
    // The prefix tells this scene's steps from other breadcrumbs in a report.
    game.bugsnag.leaveBreadcrumb(fmt::format("Menu scene:{}", step));
}

}  // namespace brambek::menu
