/// The notices over the lobby that a season has begun, and that one is over.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::rewards {

/// Notes the running season as announced.
void newSeasonStarted(Game& game);

/// Shows the rewards that wait in the settings, if any, clears them there and confirms them to the server.
void showSeasonRewards(Game& game);

}  // namespace brambek::rewards
