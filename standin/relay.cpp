#include "standin/relay.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace brambek::standin {
namespace {

/// Reads the frame as a game will. A game drops line breaks first, so they could hide a name or a second frame.
bool claimsToBeServer(std::string_view frame) {
    protocol::FrameCutter cutter;
    cutter.append(protocol::withoutLineBreaks(std::string(frame)));
    while (const auto json = cutter.next()) {
        if (Json::decode(*json)["o"].asText() == protocol::serverOwnerID) return true;
    }
    return false;
}

}  // namespace

Relay::ConnectionID Relay::open() {
    connections_.try_emplace(++lastID_);
    return lastID_;
}

void Relay::receive(ConnectionID id, std::string_view bytes) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) return;
    Connection& connection = found->second;

    if (connection.channel) {
        connection.cutter.append(bytes);
    } else if (!readGreeting(connection, bytes)) {
        return close(id);
    }

    // Forwarding may end this very connection, so all that is needed of it is taken first.
    std::vector<std::string> frames;
    while (const auto json = connection.cutter.next()) frames.emplace_back(*json);
    const std::string channel = connection.channel.value_or("");
    if (connection.cutter.overflowed()) close(id);
    for (const std::string& json : frames) forward(channel, json);
}

std::string Relay::takeOutput(ConnectionID id) {
    const auto found = connections_.find(id);
    return found == connections_.end() ? std::string() : std::exchange(found->second.output, {});
}

void Relay::publish(std::string_view channel, protocol::Envelope envelope) {
    envelope.ownerID = protocol::serverOwnerID;
    deliver(channel, protocol::frameOf(protocol::encodeEnvelope(envelope, relayDigit_)));
}

/// False when the bytes can no longer become a subscribe text.
bool Relay::readGreeting(Connection& connection, std::string_view bytes) {
    using protocol::subscribeEnd, protocol::subscribeStart;
    std::string& text = connection.greeting += bytes;
    if (!text.starts_with(subscribeStart)) return subscribeStart.starts_with(text);

    const std::size_t end = text.find(subscribeEnd, subscribeStart.size());
    if (end == std::string::npos) return text.size() < subscribeStart.size() + maxChannelBytes + subscribeEnd.size();

    connection.channel = text.substr(subscribeStart.size(), end - subscribeStart.size());
    connection.cutter.append(std::string_view(text).substr(end + subscribeEnd.size()));
    text = {};
    return connection.channel->size() <= maxChannelBytes;
}

void Relay::forward(const std::string& channel, std::string_view json) {
    const std::string frame = fmt::format("{}{}{}", protocol::frameStart, json, protocol::frameEnd);
    if (claimsToBeServer(frame)) return;
    deliver(channel, frame);
    if (const auto envelope = protocol::decodeEnvelope(json, relayDigit_)) heard.emit(channel, *envelope);
}

void Relay::deliver(std::string_view channel, std::string_view frame) {
    for (auto& [id, connection] : connections_) {
        if (connection.channel == channel) connection.output += frame;
    }
    std::erase_if(connections_, [](const auto& entry) { return entry.second.output.size() > maxBacklogBytes; });
}

}  // namespace brambek::standin
