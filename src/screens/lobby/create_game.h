/// The page on which the player sets up a table of their own.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::lobby {

struct Visit;

/// Each choice but the PIN is stored as it is made. The create button leads to the waiting room.
void showCreateGame(Game& game, Visit& visit);

}  // namespace brambek::lobby
