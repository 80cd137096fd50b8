#pragma once
/// How the game names this device to the server.

#include <cstdint>
#include <string>

#include "base/result.h"

namespace brambek {

class Files;
struct Config;
struct DeviceFacts;

/// A desktop has no identifier that a game should use, so each home gets one: made from `seed` at the first start and
/// stored, because every secured setting and the account hang on it.
Result<std::string> identifierOfHome(Files& files, std::uint64_t seed);

/// The `device_id` that requests carry: a keyed digest, so that the system's own identifier never leaves the device.
std::string deriveDeviceID(const Config& config, const DeviceFacts& facts);

/// The nickname of a new player: the device's model and a number from its identifier.
std::string generateBasicPlayerName(const DeviceFacts& facts);

}  // namespace brambek
