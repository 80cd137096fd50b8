#pragma once
/// The envelope around every relay message.

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "protocol/constants.h"
#include "protocol/message_ids.h"

namespace brambek::protocol {

/// The sender's name in the table server's messages.
inline constexpr std::string_view serverOwnerID = "server";

struct Envelope {
    MessageID action = MessageID::unknown;
    /// Null when the message has none.
    Json value{};
    std::string ownerID{};
    /// `oo`: the global seat whose action the table server hands on, or 0.
    int originSeat = 0;
    /// `fo`: the only player whom the message concerns.
    std::optional<UserID> forUser{};

    bool isFromServer() const { return ownerID == serverOwnerID; }
};

/// The JSON text of a frame. The digest covers the id and the sender but not the value, as every peer expects.
std::string encodeEnvelope(const Envelope& envelope, int relayDigit);

/// Nothing when `text` is no envelope or its digest is wrong. A value that came as a JSON text arrives decoded.
std::optional<Envelope> decodeEnvelope(std::string_view text, int relayDigit);

}  // namespace brambek::protocol
