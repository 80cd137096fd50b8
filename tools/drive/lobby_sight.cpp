/*
 * Reads the lobby from the nodes on the stage, and acts on it with taps and the back key. Callers
 * ask showsWindow before dismissWindow, and ask again after some frames, since one attempt need
 * not be enough.
 */
#include "tools/drive/lobby_sight.h"

#include <algorithm>

#include "screens/lobby/table_block.h"
#include "toolkit/dialog.h"
#include "tools/drive/command.h"
#include "tools/drive/sight.h"
#include "tools/drive/world.h"

namespace brambek::drive {
namespace {

/// The buttons of the windows that the back key does not close.
constexpr std::array<std::string_view, 2> answers{"accept", "no"};

}  // namespace

bool showsWindow(const Stage& stage) {
    // Only direct children of the root count; a dialog nested deeper is not found.
    return std::ranges::any_of(stage.root().children(),
                               [](const auto& node) { return dynamic_cast<const Dialog*>(node.get()) != nullptr; });
}

void dismissWindow(World& world, Client& client) {
    // A button under another window takes no tap, so each is simply tried.
    for (const std::string_view key : answers) tapIfShown(world, client, "key", key);
    // Sent even when a tap has just closed the window, so call this only while one is showing.
    client.input({InputEvent::Kind::back});
}

void tapIfShown(World& world, Client& client, std::string_view kind, std::string_view name) {
    const std::array<std::string, 2> target{std::string(kind), std::string(name)};
    std::span<const std::string> words = target;
    // The kind must be one that Target::take accepts, as its result is used directly.
    if (const auto point = Target::take(words)->find(client.game())) gesture(world, client, *point, *point, 0);
}

std::optional<Vec2> firstOpenTable(const Game& game) {
    std::optional<Vec2> topmost;
    for (const Sighting& sighting : sightings(game)) {
        const auto* block = dynamic_cast<const lobby::TableBlock*>(sighting.node->parent());
        // A block counts only through its own picture, while active and at an xScale of exactly 1.
        // Of pictures at y 300, 120 and 120 the first at 120 wins, as the smaller y is higher up.
        if (!block || sighting.node != block->picture || !block->isActive() || block->xScale != 1) continue;
        const Vec2 point = sighting.shown.center();
        if (!topmost || point.y < topmost->y) topmost = point;
    }
    return topmost;
}

}  // namespace brambek::drive
