#pragma once
/// The chat of a table whose players are on a channel.

#include "toolkit/view.h"

namespace brambek::table {

/// Null when the player, the server or the selected table's options want no chat.
Group* addTableChat(View& layer);

}  // namespace brambek::table
