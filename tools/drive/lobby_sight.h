#pragma once
/// Finding the way through the lobby by what is on the screen.

#include <optional>
#include <string_view>

#include "base/geometry.h"

namespace brambek {
class Stage;
struct Game;
}  // namespace brambek

namespace brambek::drive {

class Client;
class World;

bool showsWindow(const Stage& stage);
/// One attempt to be rid of the topmost window.
void dismissWindow(World& world, Client& client);
/// `kind` and `name` are the two words of a target, such as "key" and "ONLINE".
void tapIfShown(World& world, Client& client, std::string_view kind, std::string_view name);

/// Where to tap for the topmost table of the list that has a free seat.
std::optional<Vec2> firstOpenTable(const Game& game);

}  // namespace brambek::drive
