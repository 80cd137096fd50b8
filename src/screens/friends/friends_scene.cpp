/*
 * Puts the friends screen together and lets events on the bus drive it. Requests for a list, a
 * search, a profile or a chat arrive as events and become API calls; results come back as events
 * too, and their handlers empty and refill the list layer or the profile layer. The tabs over the
 * profile take the same path, by dispatching a loader event and then a request. The layers are
 * members shared by these handlers, so they must exist before the first result is shown.
 */
#include "screens/friends/friends_scene.h"

#include "engine/sprite.h"
#include "screens/friends/chat_tab.h"
#include "screens/friends/profile_card.h"
#include "screens/friends/search_bar.h"
#include "screens/friends/user_list.h"
#include "screens/outreach/promo_banner.h"
#include "services/friends_api.h"
#include "shell/event_dispatcher.h"
#include "toolkit/layout.h"

namespace brambek::friends {
namespace {

// In milliseconds.
constexpr int alertPeriod = 10'000;

// From the centre of the screen.
constexpr float listX = -280;
constexpr float profileX = 192;
constexpr float titleY = -320;
constexpr float searchY = -242;
constexpr float listY = 72;
constexpr float tabsY = -323;
constexpr float profileY = 32;
constexpr float profileHeight = 644;

constexpr float tabOffset = 128;
constexpr Vec2 tabZone{200, 60};

// `next` is already under way when this is called, since starting it is how the caller makes the
// argument. It is stored first, and only then is the older request cancelled.
void replaceRequest(Request& running, Request next) {
    std::exchange(running, std::move(next)).cancel();
}

}  // namespace

void FriendsScene::onShow() {
    const Vec2 middle = game.stage.center();
    listen();
    bgLayer_ = &addView();
    // The window goes straight onto the scene, so this runs before the search bar and the list and
    // profile layers are added over it.
    createBG();
    auto& search = add<SearchBar>(game);
    search.moveTo(middle + Vec2{listX, searchY});
    friendsListLayer_ = &addView(middle + Vec2{listX, listY});
    profileHeaderLayer_ = &addView(middle + Vec2{profileX, tabsY});
    profileLayer_ = &addView(middle + Vec2{profileX, profileY});
    // Raising the picture by the layer's own offset puts it back at the height of the screen's
    // centre: 32 - 32 = 0. It lasts until the first loader or profile, both of which empty this
    // layer.
    profileLayer_->addPicture({.image = "images/friends/watermark", .at = {0, -profileY}, .alpha = 0.3f});

    // Comes last because the handlers set up in listen() write to the layers through their
    // pointers, which are null until the lines above have run.
    search.createUpdateSearch();
}

void FriendsScene::onHide() {
    visit_.reset();
}

void FriendsScene::listen() {
    EventDispatcher& bus = game.eventDispatcher;
    FriendsAPI& api = game.friendsAPI;
    bus.on<GetFriendsList>(visit_, [this, &api] { replaceRequest(listRequest_, api.getFriendsList()); });
    bus.on<SearchFriends>(
        visit_, [this, &api](const auto& event) { replaceRequest(listRequest_, api.searchUser(event.searchText)); });
    // A profile and a chat share one request slot, as they fill the same area: tapping quickly
    // from tab to tab leaves only the last request running.
    bus.on<GetUserInfo>(
        visit_, [this, &api](const auto& event) { replaceRequest(profileRequest_, api.getUserInfo(event.id)); });
    bus.on<GetChat>(visit_,
                    [this, &api](const auto& event) { replaceRequest(profileRequest_, api.getUserChat(event.id)); });

    // Kept for later: the chat that arrives is shown with this nick, which ChatTab needs for its
    // gift windows.
    bus.on<SelectBlock>(visit_, [this](const auto& event) { selectedFriend_ = event.nick; });
    bus.on<ShowLoader>(visit_, [this](const auto& event) { showLoader(event.position); });
    // Emptying the area may already have taken the loader away, which is why it is held by a
    // handle and not by a plain pointer.
    bus.on<RemoveLoader>(visit_, [this] { safeRemove(loader_); });
    bus.on<ShowFoundUsers>(visit_, [this](const auto& event) { showUsers(event); });
    // The result is a variant, and its current type picks the createProfileWindow overload: no
    // friends, a profile or a chat.
    bus.on<ShowProfile>(visit_, [this](const ShowProfile& event) {
        profileLayer_->removeChildren();
        std::visit([this](const auto& result) { createProfileWindow(result); }, event.result);
    });
    game.stage.timers.every(
        visit_, alertPeriod, [&api] { api.getNewListAlerts(); }, endless, "list_alert_refresh");
}

void FriendsScene::createBG() {
    const Stage& screen = game.stage;
    // At least 1666 wide, whatever the screen: one of 1200 has 233 hanging over on each side,
    // while one of 1920 gets the picture at 1920.
    bgLayer_->addPicture({.image = "images/netplay/bg2.jpg",
                          .at = screen.center(),
                          .size = Vec2{std::max(screen.width(), 1666.0f), screen.height()}});
    outreach::redeemCodes::showPromoBanners(
        *bgLayer_, {.scene = "friends", .narrowest = 1300, .panelEdge = 482, .roomyDistance = 618});

    View& window = addView(screen.center());
    window.addPicture({.image = "images/friends/popup.png"});
    window.addLabel({.key = "friend_list", .at = {listX, titleY}, .size = 32, .color = ink::gold, .maxWidth = 260});
    Button& close =
        window.addButton({.image = "images/friends/close", .at = {474, -354}, .scale = 1.2f, .silent = true},
                         [this] { game.stage.scenes.gotoScene("lobby"); });
    // Returns true in every case, so it refuses no press; the hook serves to release the keyboard
    // focus.
    close.mayPress = [this] {
        game.stage.setKeyboardFocus(nullptr);
        return true;
    };
}

void FriendsScene::showLoader(ShowLoader::Position position) {
    View& area = position == ShowLoader::found_users ? *friendsListLayer_ : *profileLayer_;
    area.removeChildren();
    loader_ = area.addLoader();
}

// Without users the list stays empty. If it was the player's own list and not a search, the
// profile area also says so, by way of the bus, so that the ShowProfile handler clears the area
// first.
void FriendsScene::showUsers(const ShowFoundUsers& event) {
    friendsListLayer_->removeChildren();
    if (event.result.users) {
        createFriendsList(*friendsListLayer_, *event.result.users);
    } else if (event.isMyFriends) {
        game.eventDispatcher.dispatch(ShowProfile{NoFriends{}});
    }
}

void FriendsScene::createProfileWindow(const NoFriends&) {
    profileLayer_->addPicture({.image = "images/friends/attention", .at = {0, -120}});
    profileLayer_->addRichText(
        {.key = "friends_list_is_empty", .at = {0, -40}, .width = 450, .size = 27, .anchor = anchor::top});
}

void FriendsScene::createProfileWindow(const UserProfile& profile) {
    showProfileInfo(*profileLayer_, profile);
    // A profile with id 0 gets no tabs, as they would have no user to ask for.
    if (profile.id != 0) createHeaderForProfile(Tab::profile, profile.id, ServiceRole::none);
}

void FriendsScene::createProfileWindow(const UserChat& chat) {
    // ChatTab has its origin on its top edge and the layer in its middle, so the tab goes up by
    // half the height, to -322.
    profileLayer_->add<ChatTab>(game, chat, selectedFriend_).y = -profileHeight / 2;
    createHeaderForProfile(Tab::chat, chat.id, chat.role);
}

// Rebuilds the tabs from nothing. A user with a service role has only the chat tab; `service` is
// handed on through openTab, so the rebuilt header still knows this.
void FriendsScene::createHeaderForProfile(Tab active, UserID id, ServiceRole service) {
    View& header = *profileHeaderLayer_;
    header.removeChildren();
    const bool hasProfile = service == ServiceRole::none;
    header.addPicture({.image = !hasProfile           ? "images/friends/tabs-service"
                                : active == Tab::chat ? "images/friends/tabs1"
                                                      : "images/friends/tabs2"});

    const auto addTab = [&](Tab tab, std::string_view key, std::string icon, float across) {
        const bool isActive = tab == active;
        const Vec2 at{across, isActive ? 2 : 4};
        Picture& sign = header.addPicture({.image = "images/friends/" + icon + (isActive ? "2" : "1")});
        Label& caption = header.addLabel(
            {.key = key, .size = 24, .color = Color::hex(isActive ? 0xE7D1AF : 0x86746B), .maxWidth = 130});
        createAndAlignHorizontalGroup(header, at, {sign, {caption, 8}});
        // Captures by value, because a tap comes long after this function's locals are gone.
        header.addTapArea(at, tabZone, [=, this] { openTab(tab, id, service); });
    };
    addTab(Tab::chat, "chat", "chat-icon", -tabOffset);
    if (hasProfile) addTab(Tab::profile, "profile", "friend-icon", tabOffset);
}

void FriendsScene::openTab(Tab tab, UserID id, ServiceRole service) {
    game.eventDispatcher.dispatch(ShowLoader{ShowLoader::user_block});
    if (tab == Tab::chat) {
        game.eventDispatcher.dispatch(GetChat{id});
    } else {
        game.eventDispatcher.dispatch(GetUserInfo{id});
    }
    // Marks the new tab at once, without waiting for the reply, which draws the header again when
    // it arrives.
    createHeaderForProfile(tab, id, service);
}

}  // namespace brambek::friends
