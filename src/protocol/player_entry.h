#pragma once
/// One player as the waiting room and the online table tell each other about them.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/json.h"
#include "protocol/constants.h"

namespace brambek::protocol {

inline constexpr int playersPerTable = 4;
inline constexpr int highestPremiumType = 3;

struct PlayerEntry {
    UserID uID = 0;
    std::string nick = "PLayer";
    bool premium = false;
    int premiumType = 0;
    int level = 1;
    /// The player's own nick colour, unchecked; empty when there is none.
    std::string color{};
    /// The place in the waiting room, 1 to 4, once the host has given one.
    std::optional<int> slot{};

    bool operator==(const PlayerEntry&) const = default;
};

/// Players write `premium` as true or false, the table server as 1 or 0.
enum class FlagStyle { boolean, number };

Json toJson(const PlayerEntry& entry, FlagStyle style = FlagStyle::boolean);
Json toJson(std::span<const PlayerEntry> entries, FlagStyle style = FlagStyle::boolean);

/// A positive whole number; anything else must not become part of a file name or a request.
std::optional<UserID> readUserID(const Json& json);

/// Nothing when the user id or the slot is out of range.
std::optional<PlayerEntry> readPlayerEntry(const Json& json);
/// Nothing unless `json` lists at most four sound entries, with no player or slot twice.
std::optional<std::vector<PlayerEntry>> readPlayerEntries(const Json& json);

}  // namespace brambek::protocol
