#pragma once
/// The options of the selected table, as a table is set up by them and as its messages correct them.

#include "protocol/table_options.h"
#include "protocol/table_snapshot.h"
#include "screens/table/view/style.h"

namespace brambek::table {

/// The designs are the table's, the same for all four players. The kind of hand is this device's choice.
TableStyle styleOf(const Game& game, const protocol::TableOptions& options);

void adoptTerms(protocol::TableOptions& options, const protocol::TableTerms& terms);
void adoptSnapshot(protocol::TableOptions& options, const protocol::TableSnapshot& snapshot);
/// Fills in the two switches that a match itself does not know.
void copySwitches(const protocol::TableOptions& options, protocol::TableSnapshot& snapshot);

}  // namespace brambek::table
