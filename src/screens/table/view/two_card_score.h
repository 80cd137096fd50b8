#pragma once
/// A team's match points, shown the way players do it: by how far one six is drawn off another.

#include "screens/table/view/cards_view.h"
#include "toolkit/view.h"

namespace brambek::table {

/// Adds the score of `team` to its column of `parent`, whose origin is the centre of the screen. The two cards are
/// its own, in the design of `cards`.
Group& showGlobalResults(View& parent, const CardsView& cards, int points, Team team);

}  // namespace brambek::table
