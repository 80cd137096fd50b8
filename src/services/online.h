#pragma once
/// The connection manager: keeps one relay channel open, pings itself through it, and reconnects when it breaks.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"
#include "protocol/envelope.h"

namespace brambek {

class RelayClient;
struct Services;

/// The channel is subscribed again after a break.
struct UserReconnected {
    static constexpr std::string_view name = "userReconnected";
};

/// An attempt has failed, and more will follow.
struct TryingToReconnect {
    static constexpr std::string_view name = "tryingToReconnect";
};

/// The link has been down for too long, and the manager has given up.
struct UserDisconnected {
    static constexpr std::string_view name = "userDisconnected";
};

/// There are two: `online` for a table's channel, and `onlineSecond` for the lobby's.
class Online : public Owner {
public:
    /// Hears every sound message but the instance's own, other players' pings included.
    using Listener = std::function<void(const protocol::Envelope&)>;

    struct Role {
        bool isLobby;
        double pingPeriodMs;
        /// After this long without an answer the connection is made anew.
        double tryingReconnectAfterMs;
    };
    static constexpr Role table{false, 2500, 4000};
    static constexpr Role lobby{true, 2'000'000, 4'200'000};
    static constexpr double giveUpAfterMs = 50'000;

    Online(Services& services, Role role);
    ~Online();

    /// Asks the server which ports the relay listens on. Once, at start.
    void getAvailablePorts();

    /// Closes any connection and makes a new relay client. False when no host or port is known.
    bool initHub(bool useProxy = false);

    /// Begins to subscribe, and retries by itself; false without a relay client. What is published meanwhile goes out
    /// as soon as this first attempt succeeds.
    bool connectToTheChannel(const std::string& channel, const Owner& owner, Listener listener);
    /// Takes over the present channel.
    void changeOnlineListener(const Owner& owner, Listener listener);
    /// False when the message is lost. Nothing is kept for a later connection.
    bool publish(protocol::MessageID id, Json value = {});

    /// Leaves the channel, but keeps the relay client. Without `clear` the channel is remembered.
    void disconnectFromTheChannel(bool clear = false);
    /// Drops the relay client too. With `clear` the last channel is forgotten.
    void closeConnection(bool clear = false);

    /// Returns to the last channel after a short pause, through the proxy if one is known. False when there is none.
    bool reConnectToTheChannel();
    /// Returns to it at once.
    void reconnectToTheLastConnectedChannel();

    /// Whether the subscription has succeeded and has not been left.
    bool isOnline() const { return isOnline_; }
    /// The channel that is subscribed, or being subscribed; empty when there is none.
    const std::string& currentChannel() const { return current_.channel; }
    /// When this instance last heard its own ping come back, on the stage's clock; empty before the first time. Until
    /// it moves on, silence from the others on the channel says nothing about them.
    std::optional<double> lastEchoAt() const { return lastEchoAt_; }

    /// This instance's name in its messages, new in every run.
    const std::string ownerID;

private:
    struct Subscription {
        std::string channel{};
        Listener listener{};
    };

    void takePorts(const Json& ports);
    void advancePort();

    bool connect(Subscription subscription);
    void reconnect();
    void subscribe(Subscription subscription, std::function<void(bool)> onResult);
    void markConnected();
    void leave();
    void dropHub();

    void startChecking();
    void checkOnlineStatus();
    void wrapper(std::string_view json);
    void mark(const std::string& step);
    void record(const protocol::Envelope& message);

    Services& services_;
    const Role role_;

    std::string server_;
    std::string proxyAddress_;
    int proxyPort_ = 0;
    std::vector<int> portsToConnect_{protocol::defaultRelayPort};
    /// Counted from 1, as it is stored.
    int lastActivePort_ = 1;

    std::unique_ptr<RelayClient> hub_;
    Subscription current_;
    Subscription last_;
    bool isOnline_ = false;

    /// The last ping has come back.
    bool networkAvailable_ = false;
    double msOffline_ = 0;
    std::optional<double> lastEchoAt_;
    /// When the answers stopped, once that has led to reconnecting. Failed attempts do not move it.
    std::optional<double> outageStart_;
    /// A forced reconnection is still to be announced.
    bool forceSync_ = false;

    Scope checking_;
    Scope reconnecting_;
};

}  // namespace brambek
