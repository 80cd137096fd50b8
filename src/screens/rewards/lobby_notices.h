/// Which reward window the server's replies bring up over the lobby.
#pragma once

namespace brambek {
class Owner;
struct Game;
}  // namespace brambek

namespace brambek::rewards {

/// While `lobby` lives, opens the daily window when a reward is due, and otherwise the season's notices.
void showDueRewards(Game& game, const Owner& lobby);

}  // namespace brambek::rewards
