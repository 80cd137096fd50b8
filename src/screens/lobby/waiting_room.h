/// The page on which the players of a table wait for each other. Both ways in set `session.onlineSelectedGame`.
#pragma once

#include "protocol/table_options.h"

namespace brambek {
struct Game;
}

namespace brambek::lobby {

struct Visit;

/// As the host of a new table.
void showOpponentSearch(Game& game, Visit& visit, const protocol::TableOptions& options);
/// As a joiner of a listed one.
void showOpponentSearch(Game& game, Visit& visit, const protocol::TableRecord& table);

}  // namespace brambek::lobby
