/// The news that the server has given the player a design.
#pragma once

#include "base/lifetime.h"

namespace brambek {
struct Game;
}

namespace brambek::rewards {

/// Asks for one and reveals it, if `scene` still lives. `next` follows the reveal, or the answer that there is none.
void getUserNewCard(Game& game, const Owner& scene, Callback next = {});

}  // namespace brambek::rewards
