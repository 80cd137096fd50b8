/// The window that restores purchases and leads to the legal pages.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::menu {

void showAbout(Game& game);

}  // namespace brambek::menu
