/*
 * Builds the relay's channel names and the avatar path from fixed parts, and reads a table's id
 * back out of a channel name.
 */
#include "protocol/constants.h"

#include <fmt/format.h>

#include <algorithm>

namespace brambek::protocol {

// Gives "gezq6.7" for open tables and "geprzq6.7" for private ones.
std::string lobbyChannel(bool isPrivate) {
    return fmt::format("{}{}{}", isPrivate ? "gepr" : "ge", appID, gameVersionOnline);
}

std::string tableChannel(std::string_view id) {
    return fmt::format("gl{}{}", appID, id);
}

std::optional<TableID> tableOfChannel(std::string_view channel) {
    const std::string prefix = tableChannel("");
    if (!channel.starts_with(prefix) || !isTableID(channel.substr(prefix.size()))) return std::nullopt;
    return TableID(channel.substr(prefix.size()));
}

bool isTableID(std::string_view text) {
    constexpr std::size_t maxDigits = 32;
    const bool digitsOnly = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    // The last test also turns away an empty text, which passes `all_of`.
    return digitsOnly && text.size() <= maxDigits && text.find_first_not_of('0') != std::string_view::npos;
}

std::string avatarPath(UserID user) {
    const std::string id = std::to_string(user);
    std::string path(avatarFolder);
    // `min` keeps `substr` from throwing on short ids: 12345 gives the folders "1/2/3/", while 7
    // gives "7///".
    for (std::size_t i = 0; i < 3; ++i) path += id.substr(std::min(i, id.size()), 1) + "/";
    return path + id + ".jpg";
}

}  // namespace brambek::protocol
