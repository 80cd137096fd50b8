#pragma once
/// Carries the relay's bytes over TCP.

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <map>
#include <memory>

#include "standin/relay.h"

namespace brambek::standin {

/// Use it only on the thread that runs the `io_context`.
class RelayListener {
public:
    /// Throws when the port cannot be had; 0 takes any free one.
    RelayListener(asio::io_context& io, Relay& relay, int port);

    int port() const { return acceptor_.local_endpoint().port(); }

    /// Takes new connections, writes what the relay has for each, and closes those that it has ended. Call it often.
    void serve();

private:
    struct Session;

    void accept();
    void read(const std::shared_ptr<Session>& session);
    void write(const std::shared_ptr<Session>& session);

    Relay& relay_;
    asio::ip::tcp::acceptor acceptor_;
    bool accepting_ = false;
    std::map<Relay::ConnectionID, std::shared_ptr<Session>> sessions_;
};

}  // namespace brambek::standin
