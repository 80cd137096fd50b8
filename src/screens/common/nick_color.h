/// The window in which an elite player chooses the colour of their nickname.
#pragma once

#include <string_view>

namespace brambek {

class Dialog;
struct Game;

/// `ChangeNickColor` follows the picker while it is open. Closing it stores and sends the colour last shown.
Dialog& changeNickColor(Game& game, std::string_view playerName = " ");

}  // namespace brambek
