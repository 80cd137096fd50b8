/// The window in which an offline match is set up and started.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::setup {

/// Every choice but the number of players is stored as it is made.
void startGame(Game& game);

}  // namespace brambek::setup
