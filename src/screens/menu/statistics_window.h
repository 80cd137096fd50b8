/// The matches won and lost on this device.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::menu {

void showStatistics(Game& game);

}  // namespace brambek::menu
