#pragma once
/// The relay client: one TCP connection, subscribed to one channel. It knows nothing of what its frames mean.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "protocol/frames.h"

namespace brambek {

class RelayClient;
class TcpSocket;
struct Services;

/// A socket, and the bytes that it has not taken yet.
struct RelayLink {
    std::shared_ptr<TcpSocket> socket{};
    std::string unsent{};
    /// On the stage's clock: the end of the wait for the connection, or for the last bytes to leave.
    double deadline = 0;

    /// Sends as much as the socket takes, and returns how much that was.
    std::size_t flush();
};

/// Makes relay clients, and sees their last words out after they have gone.
class Tidecast : public Owner {
public:
    static constexpr double connectLimitMs = 3000;

    explicit Tidecast(Services& services);

    /// Null without a host or a port. The client does not connect until it subscribes.
    std::unique_ptr<RelayClient> newClient(const std::string& server, int port);

private:
    friend class RelayClient;

    void linger(RelayLink link);
    void logTideError(const RelayClient& client, const std::string& message);

    Services& services_;
    std::vector<RelayLink> lingering_;
};

/// Nothing here blocks: connecting, sending and receiving all advance with the frames.
class RelayClient : public Owner {
public:
    struct Subscription {
        std::string channel;
        /// Runs once, in a later frame: whether the connection was made and has taken the subscribe text.
        std::function<void(bool subscribed)> onResult;
        /// The JSON text of each frame. Either callback may unsubscribe or destroy the client.
        std::function<void(std::string_view json)> onFrame;
    };

    RelayClient(Tidecast& tidecast, std::string server, int port);
    ~RelayClient();

    /// Opens a new connection to `server` and `port`. A link that breaks later goes unnoticed here: pings find that.
    void subscribe(Subscription subscription);
    /// What was published before still goes out.
    void unsubscribe();
    /// May be called while the connection is being made. False when the frame is lost.
    bool publish(std::string_view json);

    const std::string server;
    int port;

private:
    void enterFrame();
    void awaitConnection();
    void receive();

    Tidecast& tidecast_;
    Subscription subscription_;
    RelayLink link_;
    /// What the socket has still to take of the subscribe text.
    std::size_t greetingLeft_ = 0;
    protocol::FrameCutter buffer_;
    /// Owns the frame listener of the present subscription.
    Scope subscribed_;
};

}  // namespace brambek
