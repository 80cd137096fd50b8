/*
 * Turns an `Envelope` into the JSON text of a relay message and back. Both directions compute the
 * digest from the id's text, the relay digit and the sender, so both ends must use the same digit.
 * Decoding compares the digest before it builds anything from the message.
 */
#include "protocol/envelope.h"

#include <fmt/format.h>

#include <limits>

#include "base/digest.h"

namespace brambek::protocol {
namespace {

constexpr std::string_view pingText = "ping";

// With digit 7, a ping from "server" hashes "ping7server", and id 16 hashes "167server".
std::string digest(std::string_view id, int relayDigit, std::string_view ownerID) {
    return md5Hex(fmt::format("{}{}{}", id, relayDigit, ownerID));
}

// A number from 1 up is cast even if no enumerator has it. Ping is recognised only as text, so a
// numeric 0 becomes `unknown`.
MessageID readMessageID(const Json& id) {
    if (id.asText() == pingText) return MessageID::ping;
    const auto number = id.asInt(1, std::numeric_limits<int>::max());
    return number ? static_cast<MessageID>(*number) : MessageID::unknown;
}

}  // namespace

std::string encodeEnvelope(const Envelope& envelope, int relayDigit) {
    const Json id = envelope.action == MessageID::ping ? Json(pingText) : Json(static_cast<int>(envelope.action));
    Json json = Json::object({{"a", id}});
    if (!envelope.value.isNull()) json.set("v", envelope.value);
    json.set("o", envelope.ownerID).set("h", digest(*id.asText(), relayDigit, envelope.ownerID));
    if (envelope.isFromServer()) json.set("oo", envelope.originSeat);
    if (envelope.forUser) json.set("fo", *envelope.forUser);
    return json.dump();
}

std::optional<Envelope> decodeEnvelope(std::string_view text, int relayDigit) {
    Json json = Json::decode(text);
    const auto id = json["a"].asText();
    auto ownerID = json["o"].asText();
    // A missing `h` fails too, since an empty optional never equals a string.
    if (!id || !ownerID || json["h"].asText() != digest(*id, relayDigit, *ownerID)) return std::nullopt;

    Json value = std::move(json.edit("v"));
    return Envelope{
        .action = readMessageID(json["a"]),
        .value = value.isText() ? Json::decode(*value.asText()) : std::move(value),
        .ownerID = std::move(*ownerID),
        .originSeat = json["oo"].asInt().value_or(0),
        .forUser = json["fo"].asInt64(),
    };
}

}  // namespace brambek::protocol
