/// The message box through which the game tells the player anything.
#pragma once

#include <string_view>

#include "base/lifetime.h"

namespace brambek {

struct Game;

/// Shows `text` with an OK button above everything, and calls `handler` once it has closed. The box stays when the
/// scene changes, so a handler that refers to a node is wrapped in `ownedBy`.
void showCustomPopup(Game& game, std::string_view text, Callback handler = {});

}  // namespace brambek
