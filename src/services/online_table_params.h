#pragma once
/// What the scene of the online table is opened with.

#include <string_view>
#include <vector>

#include "protocol/player_entry.h"

namespace brambek {

/// The table's options are in `session.onlineSelectedGame`.
struct OnlineTableParams {
    static constexpr std::string_view scene = "gamenetwork";

    // From the waiting room.
    protocol::TableID gameID{};
    bool host = false;
    /// In seat order.
    std::vector<protocol::PlayerEntry> playersList{};

    // Back to a match that is running.
    bool restoreMe = false;
    protocol::TableID channel{};
};

}  // namespace brambek
