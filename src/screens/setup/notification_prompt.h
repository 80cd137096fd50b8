/// The one-time request for permission to send notifications.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::setup {

/// Shows nothing once it has been answered or closed.
void allowNotifications(Game& game);

}  // namespace brambek::setup
