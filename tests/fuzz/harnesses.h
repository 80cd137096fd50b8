#pragma once
/// Entry points that take any bytes at all, for the fuzzers and for the cases that once broke one of them.
///
/// Each throws or aborts only on a fault: input that the game must refuse is refused quietly.

#include <span>
#include <string_view>

namespace brambek::fuzz {

struct Harness {
    std::string_view name;
    void (*run)(std::string_view bytes);
};

/// The relay's byte stream, cut in pieces of every size.
void relayFrames(std::string_view bytes);
/// One relay envelope with a right digest, read as a table, peer and lobby message.
void tableMessages(std::string_view bytes);
/// A reply body given to every reader of the server's replies, and to a whole game for its requests.
void gatewayReplies(std::string_view bytes);
/// A chat text, as a friend's message with markup and as a line of the table chat.
void chatMarkup(std::string_view bytes);
/// Lines of requests to the stand-in: signed actions, plain pages and relay bytes.
void standinRequests(std::string_view bytes);

std::span<const Harness> harnesses();

}  // namespace brambek::fuzz
