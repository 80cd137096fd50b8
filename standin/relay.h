#pragma once
/// The relay: every frame goes, byte for byte, to all subscribers of its channel, the sender too.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "protocol/envelope.h"
#include "protocol/frames.h"

namespace brambek::standin {

class Relay {
public:
    using ConnectionID = std::uint64_t;

    static constexpr std::size_t maxChannelBytes = 128;
    /// A subscriber that leaves more than this unread is cut off.
    static constexpr std::size_t maxBacklogBytes = std::size_t{2} << 20;

    explicit Relay(int relayDigit) : relayDigit_(relayDigit) {}

    // For whatever carries the bytes. A connection that is not open is harmless in each call.
    ConnectionID open();
    void receive(ConnectionID id, std::string_view bytes);
    std::string takeOutput(ConnectionID id);
    /// False once the relay has ended it, for bad input or a full backlog.
    bool isOpen(ConnectionID id) const { return connections_.contains(id); }
    void close(ConnectionID id) { connections_.erase(id); }

    /// Sends as the table server, whatever the envelope's `ownerID`.
    void publish(std::string_view channel, protocol::Envelope envelope);
    /// Each sound envelope from a game, with its channel, after the subscribers have been given it.
    Signal<const std::string&, const protocol::Envelope&> heard;

private:
    struct Connection {
        /// What has come of the subscribe text, until that is complete.
        std::string greeting;
        std::optional<std::string> channel;
        protocol::FrameCutter cutter;
        std::string output;
    };

    static bool readGreeting(Connection& connection, std::string_view bytes);
    void forward(const std::string& channel, std::string_view json);
    void deliver(std::string_view channel, std::string_view frame);

    int relayDigit_;
    ConnectionID lastID_ = 0;
    std::map<ConnectionID, Connection> connections_;
};

}  // namespace brambek::standin
