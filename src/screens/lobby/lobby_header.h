/// The lobby's header bar: the common one, with the profile, the chest, the starter pack and the appearance button.
#pragma once

#include "screens/common/header_bar.h"

namespace brambek::lobby {

class LobbyHeader : public HeaderBar {
public:
    LobbyHeader(Game& game, Callback onProfile);

private:
    void addAppearanceButton();
    void drawProfileButton();
    void drawChests();
    void addChest(std::string_view image, float offset, bool isWaiting, Callback action);
    void addNotificationBadge();

    Button& profile_;
    View& chests_;
    Handle<Picture> newActionsRequired_;
};

}  // namespace brambek::lobby
