/// The offer for new players: six things at one price, for a limited time.
#pragma once

namespace brambek {
struct Game;
}

namespace brambek::shop {

/// Shows nothing while no offer runs.
void starterPack(Game& game);

}  // namespace brambek::shop
