/// The rules of the game, as one scrolling page.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::menu {

void showRules(Game& game);

}  // namespace brambek::menu
