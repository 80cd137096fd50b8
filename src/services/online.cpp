/*
 * Keeps one relay channel subscribed and tests the link with pings that must come back through it.
 * Both connect and reconnect go through subscribe, and success leads to markConnected, which
 * starts the periodic checkOnlineStatus. That check pings, adds up the silence, rebuilds the relay
 * client and at last gives up. Incoming text reaches wrapper, which hands other instances'
 * messages to the listener. While current_ is the channel in use, last_ outlives a break so that
 * there is something to return to. A client from initHub must exist before connect can begin.
 */
#include "services/online.h"

#include <fmt/format.h>

#include <utility>

#include "base/digest.h"
#include "base/error_log_vars.h"
#include "base/random.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "protocol/actions/startup.h"
#include "services/reply_reading.h"
#include "services/services.h"
#include "services/tidecast.h"
#include "shell/account_events.h"
#include "shell/config.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace brambek {
namespace {

using protocol::MessageID;

constexpr double retryPauseMs = 500;
constexpr double forcedPauseMs = 1000;

constexpr std::string_view portSetting = "last_active_port";
constexpr std::string_view tideLog = "tideLog";
constexpr std::size_t tideLogLimit = 10'000;

// Mixes a random number, two clocks and the device model, so that instances on one channel get
// different names. The comparison in wrapper depends on that.
std::string newOwnerID(Services& services) {
    return md5Hex(fmt::format("{}{}{}{}", services.random.unit(), services.stage.now(),
                              services.platform.clock.unixSeconds(), services.platform.device.facts().model));
}

}  // namespace

// ownerID is declared before services_ and so is built first, which is why it takes the parameter
// and not the member. The two events only change what the next initHub uses; a client that already
// exists is left as it is.
Online::Online(Services& services, Role role)
    : ownerID(newOwnerID(services)), services_(services), role_(role), server_(services.config.relayHost) {
    services.eventDispatcher.on<UpdateNodeAddress>(*this, [this](const UpdateNodeAddress& event) {
        if (event.isLobby == role_.isLobby) server_ = event.value;
    });
    services.eventDispatcher.on<UpdateNodeProxy>(*this, [this](const UpdateNodeProxy& event) {
        if (event.isLobby != role_.isLobby) return;
        proxyAddress_ = event.address;
        proxyPort_ = event.port;
    });
}

Online::~Online() = default;

bool Online::initHub(bool useProxy) {
    if (hub_) dropHub();
    // The proxy is taken when the caller asks for it or an earlier reconnection succeeded through
    // it, but not without a known address. The direct way turns the port number, counted from 1,
    // into an index.
    const bool throughProxy = (useProxy || services_.session.useNodeProxyGlobal) && !proxyAddress_.empty();
    hub_ = throughProxy ? services_.tidecast.newClient(proxyAddress_, proxyPort_)
                        : services_.tidecast.newClient(server_, portsToConnect_[lastActivePort_ - 1]);
    return hub_ != nullptr;
}

bool Online::connectToTheChannel(const std::string& channel, const Owner& owner, Listener listener) {
    // An empty listener stays unwrapped, so that connect can still see that it is missing and
    // refuse.
    return connect({channel, listener ? ownedBy(owner, std::move(listener)) : Listener()});
}

void Online::changeOnlineListener(const Owner& owner, Listener listener) {
    // A reconnection that is under way must come back to the new listener too.
    if (listener) last_.listener = current_.listener = ownedBy(owner, std::move(listener));
}

bool Online::publish(MessageID id, Json value) {
    // Asks for a channel, not for isOnline_, so a message can be handed to the client while the
    // subscription is still pending.
    if (!hub_ || current_.channel.empty()) return false;
    return hub_->publish(protocol::encodeEnvelope({id, std::move(value), ownerID}, services_.config.relayDigit));
}

void Online::disconnectFromTheChannel(bool clear) {
    // A retry that is already scheduled must be cancelled here, because leave does not touch that
    // timer and the channel would come back by itself.
    reconnecting_.reset();
    outageStart_.reset();
    leave();
    if (clear) last_ = {};
}

void Online::closeConnection(bool clear) {
    dropHub();
    outageStart_.reset();
    if (clear) last_ = {};
}

bool Online::reConnectToTheChannel() {
    mark("reConnectToTheChannel");
    if (last_.channel.empty() || !last_.listener) return false;
    if (!current_.channel.empty()) leave();
    services_.stage.timers.after(reconnecting_, retryPauseMs, [this] { reconnect(); });
    return true;
}

void Online::reconnectToTheLastConnectedChannel() {
    mark("reconnectToTheLastConnectedChannel");
    initHub();
    connect(last_);
}

void Online::getAvailablePorts() {
    services_.gateway.call(protocol::actions::getPortsApp).listen(*this, [this](const Reply& reply) {
        takePorts(reply.json());
    });
}

void Online::takePorts(const Json& ports) {
    const auto list = readList(ports, [](const Json& port) { return port.asInt(1, protocol::highestPort); });
    if (!list || list->empty()) return;
    portsToConnect_ = *list;

    const int stored = services_.settings.getInt(portSetting);
    // A stored number outside the new list falls back to the first port and is saved again: with
    // three ports, 3 is kept but 4 becomes 1. The list is indexed elsewhere without a check,
    // relying on this range.
    lastActivePort_ = stored >= 1 && stored <= std::ssize(portsToConnect_) ? stored : 1;
    if (lastActivePort_ != stored) services_.settings.setSetting(portSetting, lastActivePort_);
}

void Online::advancePort() {
    // Goes round the list: with three ports, 1 gives 2, and 3 gives 3 % 3 + 1 = 1. The relay
    // client must exist when this is called.
    lastActivePort_ = lastActivePort_ % static_cast<int>(portsToConnect_.size()) + 1;
    services_.settings.setSetting(portSetting, lastActivePort_);
    hub_->port = portsToConnect_[lastActivePort_ - 1];
}

bool Online::connect(Subscription subscription) {
    mark("connectToTheChannel " + (subscription.channel.empty() ? "empty" : subscription.channel));
    if (subscription.channel.empty() || !subscription.listener || !hub_) return false;
    if (!current_.channel.empty()) leave();
    reconnecting_.reset();

    subscribe(std::move(subscription), [this](bool subscribed) {
        if (subscribed) {
            markConnected();
            // A forced reconnection raises this flag, and the exchange lowers it, so that the
            // return is announced once.
            if (std::exchange(forceSync_, false)) services_.eventDispatcher.dispatch(UserReconnected{});
        } else {
            // Leaving empties current_ but not last_, from which reConnectToTheChannel takes the
            // channel up again. It adds a pause of its own, so the next attempt starts about 500 +
            // 500 = 1000 ms after the failure.
            advancePort();
            leave();
            services_.stage.timers.after(reconnecting_, retryPauseMs, [this] { reConnectToTheChannel(); });
        }
    });
    return true;
}

// Makes a new client, through the proxy whenever its address is known, and on success keeps that
// choice in the session for later initHub calls. It expects last_ to be filled, which
// reConnectToTheChannel has checked.
void Online::reconnect() {
    const bool useProxy = !proxyAddress_.empty();
    if (!initHub(useProxy)) return;

    subscribe(last_, [this, useProxy](bool subscribed) {
        if (subscribed) {
            services_.session.useNodeProxyGlobal = useProxy;
            markConnected();
            mark("userReconnected");
            services_.eventDispatcher.dispatch(UserReconnected{});
        } else {
            // The check counts the time without a link, and brings the next attempt.
            startChecking();
            advancePort();
            mark("tryingToReconnect");
            services_.eventDispatcher.dispatch(TryingToReconnect{});
        }
    });
}

void Online::subscribe(Subscription subscription, std::function<void(bool)> onResult) {
    // Both are set before the request goes out, so that publish and wrapper already find the
    // channel and its listener, and a failed attempt can be repeated.
    last_ = current_ = std::move(subscription);
    hub_->subscribe({current_.channel, std::move(onResult), [this](std::string_view json) { wrapper(json); }});
}

void Online::markConnected() {
    isOnline_ = networkAvailable_ = true;
    msOffline_ = 0;
    outageStart_.reset();
    startChecking();
}

void Online::leave() {
    mark("disconnectFromTheChannel");
    if (hub_) hub_->unsubscribe();
    current_ = {};
    isOnline_ = false;
    checking_.reset();
}

// Leaves msOffline_ and outageStart_ alone, because a forced reconnection comes through here and
// must not lose the length of the outage.
void Online::dropHub() {
    mark("CLOSE CONNECTION");
    if (hub_) hub_->unsubscribe();
    hub_.reset();
    current_ = {};
    isOnline_ = networkAvailable_ = false;
    checking_.reset();
    reconnecting_.reset();
}

void Online::startChecking() {
    checking_.reset();
    services_.stage.timers.every(checking_, role_.pingPeriodMs, [this] { checkOnlineStatus(); });
}

void Online::checkOnlineStatus() {
    const double now = services_.stage.now();
    // Silence is counted in periods until outageStart_ is set, and by the clock from then on. For
    // the table, one unanswered check brings msOffline_ to 2500, the next to 5000, and the one
    // after that finds it above 4000 and rebuilds the client. Giving up keeps last_, so a later
    // return is possible.
    if ((outageStart_ ? now - *outageStart_ : msOffline_) > giveUpAfterMs) {
        closeConnection();
        msOffline_ = 0;
        services_.eventDispatcher.dispatch(UserDisconnected{});
    } else if (msOffline_ > role_.tryingReconnectAfterMs) {
        forceSync_ = true;
        // Dates the outage back to where the silence began: with msOffline_ at 5000, five seconds
        // before now. Later failures find it set and do not restart the count.
        if (!outageStart_) outageStart_ = now - msOffline_;
        dropHub();
        services_.stage.timers.after(reconnecting_, forcedPauseMs, [this] {
            mark("RECONNECTING TO THE CHANNEL");
            reconnectToTheLastConnectedChannel();
        });
    } else if (std::exchange(networkAvailable_, false)) {
        publish(MessageID::ping);
    } else {
        msOffline_ += role_.pingPeriodMs;
    }
}

void Online::wrapper(std::string_view json) {
    const auto message = protocol::decodeEnvelope(json, services_.config.relayDigit);
    if (!message || !current_.listener) return;
    if (message->ownerID != ownerID) {
        record(*message);
        // A copy, because the listener may leave the channel or hand it on.
        const Listener listener = current_.listener;
        listener(*message);
    } else if (message->action == MessageID::ping) {
        networkAvailable_ = true;
        msOffline_ = 0;
        lastEchoAt_ = services_.stage.now();
    }
}

void Online::mark(const std::string& step) {
    // Steps are kept only while the log is an array, which record makes of it when another
    // instance's message arrives.
    if (services_.errorLogVars.get(tideLog).isArray()) services_.errorLogVars.append(tideLog, step, 2 * tideLogLimit);
}

void Online::record(const protocol::Envelope& message) {
    ErrorLogVars& vars = services_.errorLogVars;
    // A log of more than 10,000 entries is started afresh. Pings and your_turn_id are then left
    // out, so that they do not crowd out the rest.
    if (!vars.get(tideLog).isArray() || vars.get(tideLog).size() > tideLogLimit) vars.set(tideLog, Json::array());
    if (message.action == MessageID::ping || message.action == MessageID::your_turn_id) return;
    const int id = static_cast<int>(message.action);
    vars.append(tideLog, Json::object({{"a", id}, {"v", message.value}, {"t", services_.stage.now()}}),
                2 * tideLogLimit);
}

}  // namespace brambek
