#pragma once
/// The two warnings of a table whose connection is in trouble. Neither has a button, and both go with the scene.

#include <string_view>

namespace brambek {
class Node;
struct Game;
}  // namespace brambek

namespace brambek::table {

/// It stays until it is removed.
Node& showReconnectWindow(Game& game);

/// Tells why the table is being left, and goes to the menu a few seconds later.
Node& customPopupWithExit(Game& game, std::string_view key);

}  // namespace brambek::table
