#pragma once
/// What the game and its servers must agree on, and the names of the relay channels that follow from it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brambek::protocol {

using UserID = std::int64_t;
/// Text, although it is made of digits: it is compared and sent on exactly as it came.
using TableID = std::string;

inline constexpr std::string_view appID = "zq";
/// The online protocol's version, as it is written in requests and channel names.
inline constexpr std::string_view gameVersionOnline = "6.7";
inline constexpr int newsFormat = 1;

inline constexpr int defaultRelayPort = 1337;
inline constexpr int highestPort = 65'535;
/// The development value of the digit in every envelope's digest.
inline constexpr int defaultRelayDigit = 7;

inline constexpr std::string_view avatarUploadPath = "/brambek/avatar_uploader.php";
inline constexpr std::string_view errorScreenshotPath = "/vostrel/uploader_error.php";
inline constexpr std::string_view geolocationPath = "/json/";
inline constexpr std::string_view avatarFolder = "/static/gn_avatars/";
inline constexpr std::string_view visualsFolder = "/static/brambek/";

/// Where waiting tables are announced; tables with a PIN have a channel of their own.
std::string lobbyChannel(bool isPrivate);
std::string tableChannel(std::string_view id);
std::optional<TableID> tableOfChannel(std::string_view channel);

/// Whether `text` can be the id of a table, and so part of a channel's name. An error page cannot, nor can "0".
bool isTableID(std::string_view text);

/// The user's avatar on the server, spread over folders by the first three digits of the id.
std::string avatarPath(UserID user);

}  // namespace brambek::protocol
