/// The player's own profile, over the lobby: who they are, what they have won, and every action on the account.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::account {

/// The lobby stops listening for tables while it is open; its close button dispatches `FindGames`.
void showProfile(Game& game, bool fadesIn = true);

}  // namespace brambek::account
