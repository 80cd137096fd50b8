#pragma once
/// The window of the server's news item.

#include "base/lifetime.h"

namespace brambek {
struct Game;
class Group;
}  // namespace brambek

namespace brambek::outreach::announcement {

/// Shows what `game.announcement` holds, in the caller's own layer, so that windows opened over the screen stand
/// above it. `then` runs when the player has closed it.
void show(Game& game, Group& layer, Callback then = {});

}  // namespace brambek::outreach::announcement
