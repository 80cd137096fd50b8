/*
 * Turns the game's JSON configuration into settings, starting from the defaults and overwriting
 * only what the file names. The first bad value ends the reading with a message, so a caller gets
 * complete settings or none.
 */
#include "standin/settings.h"

#include <fmt/format.h>

namespace brambek::standin {

Result<Settings> readSettings(const Json& config) {
    if (!config.isObject()) return Failure{"the configuration is not a JSON object"};

    Settings settings;
    // Each entry pairs a key with a reference into `settings`, so assigning to `text` below fills
    // the field itself. An empty text is accepted and replaces the default.
    const std::pair<std::string_view, std::string&> texts[] = {
        {"signPrefix", settings.signing.prefix},    {"signMiddle", settings.signing.middle},
        {"signKey", settings.signing.key},          {"relayHost", settings.relayHost},
        {"merchantLogin", settings.merchant.login}, {"merchantPassword", settings.merchant.password},
        {"standinCountry", settings.geoCountry},
    };
    for (const auto& [key, text] : texts) {
        if (!config.has(key)) continue;
        if (!config[key].isText()) return Failure{fmt::format("\"{}\" must be a text", key)};
        text = *config[key].asText();
    }

    // These two are the game's alone, but a file that the game will refuse is no use here either.
    if (config.has("baseDomains") && (!config["baseDomains"].isArray() || config["baseDomains"].empty())) {
        return Failure{"\"baseDomains\" must be a list of addresses"};
    }
    if (config.has("platform") && config["platform"] != "android" && config["platform"] != "ios") {
        return Failure{R"("platform" must be "android" or "ios")"};
    }

    // A missing key gives no digit either, so only a key that is present without a usable digit is
    // an error.
    const auto digit = config["relayDigit"].asInt(0, 9);
    if (config.has("relayDigit") && !digit) return Failure{"\"relayDigit\" must be one digit"};
    settings.relayDigit = digit.value_or(settings.relayDigit);
    return settings;
}

}  // namespace brambek::standin
