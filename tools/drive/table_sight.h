#pragma once
/// Finding the card table on a game's screen, and the places on it where a finger would reach what it means to.

#include <optional>

#include "base/geometry.h"
#include "screens/table/view/inspection.h"

namespace brambek {
class Node;
}

namespace brambek::drive {

/// Null unless the present scene is a table.
const table::InspectableTable* shownTable(const Game& game);

/// Whether a touch at `point` would be offered to `node` before anything else that listens.
bool reaches(const Node& node, Vec2 point);

/// A point of the card that is on the screen and under no other card; if possible, under nothing else either.
std::optional<Vec2> uncoveredPoint(const table::TableView& view, rules::Card card);

}  // namespace brambek::drive
