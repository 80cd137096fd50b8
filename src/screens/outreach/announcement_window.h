#pragma once
/// The window of the server's news item.

#include "base/lifetime.h"

namespace brambek {
struct Game;
}  // namespace brambek

namespace brambek::outreach::announcement {

/// Shows what `game.announcement` holds. `then` runs when the player has closed it.
void show(Game& game, Callback then = {});

}  // namespace brambek::outreach::announcement
