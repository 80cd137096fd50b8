#pragma once
/// How the peer-hosted table looks: plain cards in lines, small round avatars, and no hints, whatever the settings.

#include "screens/table/online/manner.h"
#include "screens/table/view/style.h"

namespace brambek::table {

/// With the designs of the selected table.
TableStyle peerStyle(const Game& game);
Manner peerManner(const Game& game);

}  // namespace brambek::table
