/// Every gift that one user has received.
#pragma once

#include "shell/player.h"

namespace brambek {
class Dialog;
struct Game;
}  // namespace brambek

namespace brambek::friends {

/// In their own window the player also reads the messages, gives in return and deletes.
Dialog& showUserPresents(Game& game, UserID id);

}  // namespace brambek::friends
