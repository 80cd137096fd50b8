/// The scene "friends": the search and the list on the left, and the chosen user's chat or profile on the right.
#pragma once

#include "screens/friends/scene_events.h"
#include "services/friends_events.h"
#include "services/gateway.h"
#include "toolkit/screen.h"

namespace brambek::friends {

class FriendsScene : public Screen {
public:
    explicit FriendsScene(Game& game) : Screen(game) {}

private:
    enum class Tab { chat, profile };

    void onShow() override;
    void onHide() override;

    void listen();
    void createBG();
    void showLoader(ShowLoader::Position position);
    void showUsers(const ShowFoundUsers& event);

    void createProfileWindow(const NoFriends&);
    void createProfileWindow(const UserProfile& profile);
    void createProfileWindow(const UserChat& chat);
    void createHeaderForProfile(Tab active, UserID id, ServiceRole service);
    void openTab(Tab tab, UserID id, ServiceRole service);

    /// Owns the bus listeners and the alert timer while the scene is shown.
    Scope visit_;
    View* bgLayer_ = nullptr;
    View* friendsListLayer_ = nullptr;
    View* profileHeaderLayer_ = nullptr;
    View* profileLayer_ = nullptr;

    Handle<Node> loader_;
    std::string selectedFriend_;
    /// What fills the list and the profile area next. A newer request ends the older, whose reply would be stale.
    Request listRequest_;
    Request profileRequest_;
};

}  // namespace brambek::friends
