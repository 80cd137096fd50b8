/// A user's latest presents in a row under a heading, for the chat tab and for the player's own profile.
#pragma once

#include <span>

#include "services/server_events.h"
#include "shell/player.h"
#include "toolkit/view.h"

namespace brambek::friends {

/// 548 by 160, with its origin at the middle of the top edge.
class PresentsStrip : public View {
public:
    /// With `onGive`, the row begins with the button that gives a gift. Without it, a tap on a present opens them all.
    PresentsStrip(Game& game, UserID owner, Callback onGive = {});

    /// Until then the row has only empty slots and the count 0.
    void show(std::span<const Present> presents, std::int64_t total);

private:
    UserID owner_;
    Callback onGive_;
    Label* count_ = nullptr;
    ScrollPane* row_ = nullptr;
};

}  // namespace brambek::friends
