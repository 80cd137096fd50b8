/// The lower half of the waiting room: what the table is played for, and by which rules.
#pragma once

#include "protocol/table_options.h"

namespace brambek {
class Builder;
}

namespace brambek::lobby {

/// The page's origin is the centre of the screen.
void addTableSummary(const Builder& page, const protocol::TableOptions& options);

}  // namespace brambek::lobby
