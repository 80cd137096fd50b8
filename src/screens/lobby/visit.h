/// What the boards and windows of the lobby share during one visit.
#pragma once

#include <string>

#include "protocol/table_options.h"
#include "screens/lobby/lobby_channel.h"

namespace brambek::lobby {

struct Visit {
    explicit Visit(Services& services) : channel(services) {}

    LobbyChannel channel;
    /// Which open tables are listed.
    protocol::LobbyFilter onlineFilter;
    /// The PIN of the table that the player is setting up; empty for an open one.
    std::string onlineCreateGamePass;
};

}  // namespace brambek::lobby
