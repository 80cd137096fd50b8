/// TCP client sockets. Nothing here ever waits, not even for a name or a connection.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace brambek {

/// A connection with no-delay set. Destroying it closes it.
class TcpSocket {
public:
    enum class State { connecting, open, closed };

    virtual ~TcpSocket() = default;

    /// Moves a pending connect on. An open socket turns `closed` only in a `send` or `receive` that finds it broken,
    /// and `receive` hands over everything that had arrived before it says so.
    virtual State state() = 0;
    /// How many of the bytes were taken: fewer than all when the buffer is full, none unless the socket is open.
    virtual std::size_t send(std::string_view bytes) = 0;
    /// Appends what has arrived to `into`, at most `maxBytes`, and returns how much that was.
    virtual std::size_t receive(std::string& into, std::size_t maxBytes) = 0;
    /// Why the socket is closed, in words; "closed" when the peer ended it in good order.
    virtual std::string error() const = 0;
};

class Tcp {
public:
    virtual ~Tcp() = default;

    /// Never null: a connection that fails shows as `closed`, at once or later.
    virtual std::unique_ptr<TcpSocket> connect(const std::string& host, int port) = 0;
};

}  // namespace brambek
