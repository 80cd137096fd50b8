/*
 * Runs non-blocking TCP connections that make progress in the constructor and in later calls of
 * state(), send() and receive(). A host that is not a numeric address is looked up on a detached
 * thread, which shares a Lookup with the socket and reports back through its atomic flag. Once the
 * flag is set, advanceConnect() works through the addresses until one connects or the list ends.
 * After a failed send the state is closed while the descriptor stays open, so receive() can drain
 * what has arrived before it releases the descriptor.
 */
#include "platform/desktop/posix_tcp.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

namespace brambek {
namespace {

constexpr int highestPort = 65535;

/// Shared with the thread that looks the name up, which may outlive the socket.
struct Lookup {
    Lookup() = default;
    Lookup(const Lookup&) = delete;
    // Runs when the last holder lets go, be it the socket or the thread. Copying is deleted
    // because two owners would free the same list twice.
    ~Lookup() {
        if (addresses != nullptr) freeaddrinfo(addresses);
    }

    int run(const std::string& host, int port, int flags) {
        const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        return status = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses);
    }

    addrinfo* addresses = nullptr;
    // Stays as it is when lookUp() refuses the port without calling run(), so the socket closes
    // with this error's text.
    int status = EAI_SERVICE;
    std::atomic<bool> done = false;
};

std::shared_ptr<Lookup> lookUp(const std::string& host, int port) {
    auto lookup = std::make_shared<Lookup>();
    // A numeric address needs no name server and is settled right here, so the constructor can
    // already start to connect. A port such as 0 or 70000 skips the lookup altogether.
    if (port < 1 || port > highestPort || lookup->run(host, port, AI_NUMERICHOST) == 0) {
        lookup->done = true;
        return lookup;
    }
    // Everything is captured by value, because the detached thread may still run after the
    // caller's strings and the socket are gone.
    std::thread([lookup, host, port] {
        lookup->run(host, port, 0);
        // Set last: a thread that reads true here may then read the plain fields `status` and
        // `addresses`, which run() has finished writing.
        lookup->done = true;
    }).detach();
    return lookup;
}

bool wouldBlock(int error) {
    return error == EAGAIN || error == EINTR;
}

class PosixSocket final : public TcpSocket {
public:
    PosixSocket(const std::string& host, int port) : lookup_(lookUp(host, port)) { advanceConnect(); }
    PosixSocket(const PosixSocket&) = delete;
    ~PosixSocket() override { release(); }

    State state() override {
        if (state_ == State::connecting) advanceConnect();
        return state_;
    }

    std::size_t send(std::string_view bytes) override {
        if (state() != State::open) return 0;
        // May take fewer bytes than offered, and the caller has to send the rest again.
        // MSG_NOSIGNAL turns a write to a vanished peer into an error instead of a signal that
        // ends the process.
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) return static_cast<std::size_t>(sent);
        // The descriptor stays, so that the peer's last words can still be read.
        if (!wouldBlock(errno)) markClosed(std::generic_category().message(errno));
        return 0;
    }

    std::size_t receive(std::string& into, std::size_t maxBytes) override {
        if (state() == State::connecting) return 0;
        std::array<char, 16384> buffer;
        std::size_t total = 0;
        while (socket_ >= 0 && total < maxBytes) {
            // The limit holds across rounds: with `maxBytes` at 20000 the first read takes at most
            // 16384 bytes, and if it gets them all, the next takes at most 3616.
            const ssize_t count = ::recv(socket_, buffer.data(), std::min(buffer.size(), maxBytes - total), 0);
            if (count < 0 && wouldBlock(errno)) break;
            // Zero is the peer's orderly end. Bytes gathered in earlier rounds are still returned.
            if (count <= 0) {
                markClosed(count == 0 ? "closed" : std::generic_category().message(errno));
                release();
                break;
            }
            into.append(buffer.data(), static_cast<std::size_t>(count));
            total += static_cast<std::size_t>(count);
        }
        return total;
    }

    std::string error() const override { return error_; }

private:
    /// Tries the name's addresses in turn.
    void advanceConnect() {
        if (!lookup_->done) return;
        if (lookup_->status != 0) return markClosed(gai_strerror(lookup_->status));
        for (;;) {
            // Without a descriptor no attempt is under way and the next address is begun;
            // otherwise the pending one is only checked.
            int error = socket_ < 0 ? beginAttempt() : EINPROGRESS;
            if (error == EINPROGRESS) error = outcomeOfAttempt();
            if (error == EINPROGRESS) return;
            if (error == 0) {
                state_ = State::open;
                return;
            }
            release();
            // Just the last address's error is reported; those of earlier addresses are dropped.
            if (address_->ai_next == nullptr) return markClosed(std::generic_category().message(error));
        }
    }

    int beginAttempt() {
        // Needs a following address, which advanceConnect() has checked before it loops. The
        // pointer leads into the list that `lookup_` keeps alive.
        address_ = address_ == nullptr ? lookup_->addresses : address_->ai_next;
        socket_ = ::socket(address_->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket_ < 0) return errno;
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return ::connect(socket_, address_->ai_addr, address_->ai_addrlen) == 0 ? 0 : errno;
    }

    int outcomeOfAttempt() const {
        pollfd watched{.fd = socket_, .events = POLLOUT};
        // A timeout of zero makes this a glance that never blocks. The socket turns writable, or
        // reports an error, once the attempt has ended.
        if (::poll(&watched, 1, 0) <= 0) return EINPROGRESS;
        int error = 0;
        socklen_t size = sizeof error;
        return getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
    }

    void markClosed(std::string reason) {
        // The first reason wins, so the end of the stream does not replace the error of an earlier
        // failed send.
        if (state_ != State::closed) error_ = std::move(reason);
        state_ = State::closed;
    }

    void release() {
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
    }

    std::shared_ptr<Lookup> lookup_;
    const addrinfo* address_ = nullptr;
    int socket_ = -1;
    State state_ = State::connecting;
    std::string error_;
};

}  // namespace

std::unique_ptr<TcpSocket> PosixTcp::connect(const std::string& host, int port) {
    // Returns without waiting for the connection. Failures, even a bad port, show up in the
    // socket's state and not as a null pointer.
    return std::make_unique<PosixSocket>(host, port);
}

}  // namespace brambek
