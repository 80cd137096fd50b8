#include <fmt/format.h>

#include "base/digest.h"
#include "base/json.h"
#include "protocol/envelope.h"
#include "protocol/peer_messages.h"
#include "protocol/player_entry.h"
#include "protocol/table_messages.h"
#include "protocol/table_options.h"
#include "tests/fuzz/check.h"
#include "tests/fuzz/harnesses.h"

namespace brambek::fuzz {
namespace {

constexpr int digit = protocol::defaultRelayDigit;

/// The text of a frame whose digest is right, so that the reading gets past the check.
std::optional<std::string> signedFrame(std::string_view bytes) {
    auto json = Json::parse(bytes);
    if (!json || !json->isObject()) return std::nullopt;
    // Writing may mend a text that is no UTF-8, so the digest is made of what the reader will see.
    json = Json::parse(json->dump());
    if (!json) return std::nullopt;
    // Without an id and a sender there is nothing to sign, and the reader rightly refuses it.
    const auto id = (*json)["a"].asText();
    const auto owner = (*json)["o"].asText();
    if (!id || !owner) return std::nullopt;
    json->set("h", md5Hex(fmt::format("{}{}{}", *id, digit, *owner)));
    std::string text = json->dump();
    // A number far beyond any id may come back a little changed, and then the digest rightly fails.
    const Json again = Json::decode(text);
    if (again["a"].asText() != id || again["o"].asText() != owner) return std::nullopt;
    return text;
}

/// What a game sends of a message must read back as the same kind of message.
void checkTableRoundTrip(const protocol::TableMessage& message) {
    const auto envelope =
        protocol::decodeEnvelope(protocol::encodeEnvelope(protocol::toEnvelope(message), digit), digit);
    check(envelope.has_value(), "a table message that we send has a wrong digest");
    const auto again = protocol::readTableMessage(*envelope);
    check(again && again->index() == message.index(), "a table message that we send reads back differently");
}

void checkPeerRoundTrip(const protocol::PeerMessage& message) {
    const auto envelope =
        protocol::decodeEnvelope(protocol::encodeEnvelope(protocol::toPeerEnvelope(message), digit), digit);
    check(envelope.has_value(), "a peer message that we send has a wrong digest");
    const auto again = protocol::readPeerMessage(*envelope);
    check(again && again->index() == message.index(), "a peer message that we send reads back differently");
}

}  // namespace

void tableMessages(std::string_view bytes) {
    const auto frame = signedFrame(bytes);
    if (!frame) return;
    const auto envelope = protocol::decodeEnvelope(*frame, digit);
    check(envelope.has_value(), "an envelope with a right digest is refused");

    if (const auto message = protocol::readTableMessage(*envelope)) checkTableRoundTrip(*message);
    if (const auto message = protocol::readPeerMessage(*envelope)) checkPeerRoundTrip(*message);
    // The lobby channel's messages carry table records and players.
    if (const auto record = protocol::readTableRecord(envelope->value)) {
        check(protocol::readTableRecord(protocol::toJson(*record)).has_value(), "a table record reads back as none");
    }
    if (const auto players = protocol::readPlayerEntries(envelope->value)) {
        check(protocol::readPlayerEntries(protocol::toJson(*players)).has_value(), "a player list reads back as none");
    }
    (void)protocol::readTableSnapshot(envelope->value);
    (void)protocol::readPeerSnapshot(envelope->value);
}

}  // namespace brambek::fuzz
