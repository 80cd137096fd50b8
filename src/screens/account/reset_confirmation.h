/// The question that comes before the player's statistics are wiped.
#pragma once

#include "base/lifetime.h"

namespace brambek {
struct Game;
}

namespace brambek::account {

/// On OK it resets the device's counters and the server's, and calls `onReset` when it has gone.
void showResetConfirmation(Game& game, Callback onReset);

}  // namespace brambek::account
