#pragma once
/// What the stand-in must share with the games that it serves.

#include <string>

#include "base/json.h"
#include "base/result.h"
#include "protocol/constants.h"
#include "protocol/merchant.h"
#include "protocol/signing.h"

namespace brambek::standin {

struct Settings {
    protocol::SigningTexts signing{};
    protocol::Merchant merchant{};
    int relayDigit = protocol::defaultRelayDigit;
    /// Where the games are told to find the relay.
    std::string relayHost = "127.0.0.1";
    int relayPort = protocol::defaultRelayPort;
    /// What the geolocation service says of every address.
    std::string geoCountry = "Kazakhstan";
};

/// Takes its keys from the game's configuration file, and ignores the others.
Result<Settings> readSettings(const Json& config);

}  // namespace brambek::standin
