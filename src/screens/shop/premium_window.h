/// The window that compares the premium tiers and sells them.
#pragma once

#include "base/lifetime.h"

namespace brambek {
struct Game;
}

namespace brambek::shop {

/// `handler` is called when the player has closed the window, and not when it goes with its scene.
void showPremiumWindow(Game& game, Callback handler = {});

}  // namespace brambek::shop
