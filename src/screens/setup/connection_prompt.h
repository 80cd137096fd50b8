/// The box that is shown while the player's account is being set up with the server.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::setup {

/// Waits for `CheckConnectionResult`: success leads to the lobby, and a failure is shown for a moment.
void checkingOnlineConnection(Game& game);

}  // namespace brambek::setup
