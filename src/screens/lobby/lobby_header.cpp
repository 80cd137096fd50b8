/*
 * Adds the lobby's own buttons to the common bar and redraws them as account events arrive. The
 * profile button and the chests each have a container that is emptied and filled again at every
 * redraw, so an event may come any number of times. The constructor draws the profile, but the
 * chests appear only with the first UpdateLevelRewards.
 */
#include "screens/lobby/lobby_header.h"

#include <array>

#include "screens/common/lobby_events.h"
#include "screens/common/shop_params.h"
#include "screens/shop/starter_pack.h"
#include "services/server_events.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "toolkit/effects.h"
#include "toolkit/rewards_flight.h"

namespace brambek::lobby {
namespace {

/// By premium type.
struct ProfileLook {
    std::string_view image;
    std::string_view ribbon;
};
// Indexed by premium type from 0. An empty ribbon also means no shine.
constexpr std::array<ProfileLook, 4> profileLooks{{
    {"images/netplay/profile-btn", ""},
    {"images/netplay/profile-prem-btn", "images/avatar/ribbon-prem-rb@2x.png"},
    {"images/netplay/profile-vip-btn", "images/avatar/ribbon-vip-rb@2x.png"},
    {"images/netplay/profile-elite-btn", "images/avatar/ribbon-elite-rb@2x.png"},
}};

constexpr float profileOffset = 140;
// The chest lies at 140 + 88 = 228 from the left and the starter pack at 140 + 176 = 316.
constexpr float buttonPitch = 88;
constexpr double pulseDelay = 600;

Picture& addAlertMark(const Builder& into, std::string_view image, Vec2 at) {
    Picture& mark = into.addPicture({.image = image, .at = at});
    // The timer is the mark's own because the lambda holds a reference to the mark.
    mark.after(pulseDelay, [&mark] { pulsateObject(mark); });
    return mark;
}

}  // namespace

LobbyHeader::LobbyHeader(Game& game, Callback onProfile)
    : HeaderBar(game, [&game] { game.stage.scenes.gotoScene("menu"); }),
      profile_(addButton({.at = fromLeft(profileOffset), .scale = scale, .silent = true}, std::move(onProfile))),
      chests_(addView()) {
    drawProfileButton();
    addAppearanceButton();
    game.rewardsFlight.attach(*this, {.coins = {coins, coins.currency}, .crystals = {crystals, crystals.currency}});

    EventDispatcher& bus = game.eventDispatcher;
    bus.on<UpdatePremium>(*this, [this] { drawProfileButton(); });
    bus.on<UpdateLevelRewards>(*this, [this] { drawChests(); });
    bus.on<AddProfileNotification>(*this, [this] { addNotificationBadge(); });
    bus.on<ResetNotificationIcon>(*this, [this] { safeRemove(newActionsRequired_); });
}

void LobbyHeader::addAppearanceButton() {
    Button& button = addButton({.image = "images/netplay/apperance-btn", .scale = scale, .silent = true},
                               opensShop(shopTab::appearance));
    // Without premium the button stands just left of the premium button, half of each width away,
    // and with premium it moves to a fixed place counted from the right edge. The lambda is copied
    // into the handler, which is tied to the button it moves.
    const auto place = [this, &button] {
        const Vec2 besidePremium{premium.x - (premium.picture->width + buttonSize) / 2 * scale, line};
        button.moveTo(game.player.isPremium ? fromRight(freeCoinsOffset + buttonSize + 15) : besidePremium);
    };
    place();
    game.eventDispatcher.on<UpdatePremium>(button, place);
}

void LobbyHeader::drawProfileButton() {
    const auto tier = static_cast<std::size_t>(game.player.premiumType);
    // A type beyond the table gets the last look: 5 is drawn as 3 is.
    const ProfileLook& look = tier < profileLooks.size() ? profileLooks[tier] : profileLooks.back();
    profile_.removeChildren();
    Picture& picture = profile_.addPicture({.image = look.image});
    if (look.ribbon.empty()) return;
    shining(picture);
    profile_.addPicture({.image = look.ribbon, .at = {6.5, 6.5}, .size = Vec2{128, 128} * 0.58f});
}

void LobbyHeader::drawChests() {
    chests_.removeChildren();
    const bool rewardsWait = game.session.levelRewards != 0;
    addChest(rewardsWait ? "images/netplay/chest-btn-act" : "images/netplay/chest-btn-notact",
             profileOffset + buttonPitch, rewardsWait, [this] { game.stage.scenes.gotoScene("levelrewards"); });
    // No time left and no pack at all count alike, and the starter pack's button is left out.
    if (game.session.starterPack.timeLeft.value_or(0) == 0) return;
    addChest("images/netplay/starter-pack-btn", profileOffset + 2 * buttonPitch, true,
             [this] { shop::starterPack(game); });
}

void LobbyHeader::addChest(std::string_view image, float offset, bool isWaiting, Callback action) {
    Button& button =
        chests_.addButton({.image = image, .at = fromLeft(offset), .scale = scale, .silent = true}, std::move(action));
    if (!isWaiting) return;
    shining(*button.picture);
    addAlertMark(button, "images/netplay/chest-btn-excl-icon", {20, 20});
}

void LobbyHeader::addNotificationBadge() {
    if (game.session.playerNotifications == 0 || newActionsRequired_) return;
    // Added to the bar and not to the profile button, whose children are wiped by
    // drawProfileButton. The handle keeps a repeated event from adding a second badge.
    newActionsRequired_ = addAlertMark(*this, "images/friends/exl", profile_.position() - Vec2{27, 28});
}

}  // namespace brambek::lobby
