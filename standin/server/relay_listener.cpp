#include "standin/server/relay_listener.h"

#include <array>
#include <asio/write.hpp>

namespace brambek::standin {

using asio::ip::tcp;

namespace {

tcp::acceptor listenOn(asio::io_context& io, int port) {
    try {
        return {io, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}};
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "cannot listen on port " + std::to_string(port));
    }
}

}  // namespace

struct RelayListener::Session {
    Relay::ConnectionID id;
    tcp::socket socket;
    std::array<char, 16 * 1024> incoming{};
    /// While a write is under way, the rest waits in the relay, which bounds it.
    std::string outgoing{};
};

RelayListener::RelayListener(asio::io_context& io, Relay& relay, int port)
    : relay_(relay), acceptor_(listenOn(io, port)) {}

void RelayListener::serve() {
    if (!accepting_) accept();
    for (auto entry = sessions_.begin(); entry != sessions_.end();) {
        if (relay_.isOpen(entry->first)) {
            write(entry++->second);
        } else {
            asio::error_code ignored;
            entry->second->socket.close(ignored);
            entry = sessions_.erase(entry);
        }
    }
}

void RelayListener::accept() {
    accepting_ = true;
    acceptor_.async_accept([this](asio::error_code error, tcp::socket socket) {
        // After a failure, such as running out of descriptors, the next `serve` tries again.
        accepting_ = false;
        if (error) return;
        socket.set_option(tcp::no_delay(true), error);
        const Relay::ConnectionID id = relay_.open();
        read(sessions_[id] = std::make_shared<Session>(Session{id, std::move(socket)}));
        accept();
    });
}

void RelayListener::read(const std::shared_ptr<Session>& session) {
    session->socket.async_read_some(asio::buffer(session->incoming),
                                    [=, this](asio::error_code error, std::size_t size) {
                                        if (error) return relay_.close(session->id);
                                        const std::string bytes(session->incoming.data(), size);
                                        read(session);
                                        relay_.receive(session->id, bytes);
                                        serve();
                                    });
}

void RelayListener::write(const std::shared_ptr<Session>& session) {
    if (!session->outgoing.empty()) return;
    session->outgoing = relay_.takeOutput(session->id);
    if (session->outgoing.empty()) return;
    asio::async_write(session->socket, asio::buffer(session->outgoing), [=, this](asio::error_code error, std::size_t) {
        // Only the reading side ends a session, so that what the peer sent just before it left is still delivered.
        if (error) return;
        session->outgoing.clear();
        write(session);
    });
}

}  // namespace brambek::standin
