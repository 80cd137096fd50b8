/// The full-screen window in which the player chooses among the faces, backs and tables that they own.
#pragma once

#include "base/lifetime.h"

namespace brambek {
struct Game;
}

namespace brambek::setup {

/// A choice is stored at the tap. `listener` is called when the window has closed; wrap it in `ownedBy`.
void selectDeck(Game& game, Callback listener = {});

}  // namespace brambek::setup
