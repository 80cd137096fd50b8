/// The window in which the player narrows the list of open tables.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::lobby {

struct Visit;

/// Each choice is stored as it is made, and holds for this visit. Applying makes it hold for later visits too.
void showFilter(Game& game, Visit& visit);

}  // namespace brambek::lobby
