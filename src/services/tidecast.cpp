/*
 * Keeps a TCP connection to a relay going without blocking: bytes to send pile up in `unsent`, and
 * each stage frame drains them and reads what has come. subscribe() queues the subscribe text
 * first, and `greetingLeft_` counts how much of it is still unsent. While that is above zero,
 * frames only push the text out and watch the deadline; afterwards they send and receive. On
 * unsubscribe(), a link with published bytes left goes to Tidecast, which flushes it until a new
 * deadline.
 */
#include "services/tidecast.h"

#include <utility>

#include "base/error_log_vars.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "platform/device.h"
#include "platform/tcp.h"
#include "protocol/actions/startup.h"
#include "services/gateway.h"
#include "services/services.h"
#include "shell/constants.h"
#include "shell/player.h"

namespace brambek {
namespace {

constexpr std::size_t maxUnsentBytes = 4 * protocol::maxFrameBytes;
/// A flood is taken in over several frames.
constexpr std::size_t maxReadPerFrame = protocol::maxFrameBytes;

bool isClosed(const RelayLink& link) {
    return link.socket->state() == TcpSocket::State::closed;
}

}  // namespace

std::size_t RelayLink::flush() {
    if (unsent.empty() || socket->state() != TcpSocket::State::open) return 0;
    const std::size_t sent = socket->send(unsent);
    unsent.erase(0, sent);
    return sent;
}

Tidecast::Tidecast(Services& services) : services_(services) {
    services.stage.enterFrame.connect(*this, [this] {
        for (RelayLink& link : lingering_) link.flush();
        std::erase_if(lingering_, [this](const RelayLink& link) {
            return link.unsent.empty() || isClosed(link) || services_.stage.now() >= link.deadline;
        });
    });
}

std::unique_ptr<RelayClient> Tidecast::newClient(const std::string& server, int port) {
    if (!server.empty() && port > 0) return std::make_unique<RelayClient>(*this, server, port);
    logWarning("the relay's host or port is not known");
    return nullptr;
}

void Tidecast::linger(RelayLink link) {
    // The wait starts afresh: a link handed over at 10000 on the stage's clock may stay until
    // 13000, whatever its first deadline was.
    link.deadline = services_.stage.now() + connectLimitMs;
    lingering_.push_back(std::move(link));
}

void Tidecast::logTideError(const RelayClient& client, const std::string& message) {
    logInfo("no connection to the relay at {}:{}: {}", client.server, client.port, message);
    const DeviceFacts& device = services_.platform.device.facts();
    const Json record = Json::object({
        {"device_id", services_.player.device_id},
        {"device_name", device.model},
        {"app_name", appName},
        {"app_version", appVersion},
        {"message", message},
        {"port", client.port},
        {"script", services_.stage.scenes.currentName()},
        {"locale", device.country.empty() ? device.language : device.language + "_" + device.country},
        {"server", client.server},
    });
    services_.gateway.call(protocol::actions::logTideError,
                           {{"id", services_.player.userID}, {"json", replaceAll(record.dump(), "&", "amp;")}});
}

RelayClient::RelayClient(Tidecast& tidecast, std::string host, int hostPort)
    : server(std::move(host)), port(hostPort), tidecast_(tidecast) {}

RelayClient::~RelayClient() = default;

void RelayClient::subscribe(Subscription subscription) {
    unsubscribe();
    Services& services = tidecast_.services_;
    subscription_ = std::move(subscription);
    link_ = {services.platform.tcp.connect(server, port), protocol::subscribeText(subscription_.channel),
             services.stage.now() + Tidecast::connectLimitMs};
    greetingLeft_ = link_.unsent.size();
    services.stage.enterFrame.connect(subscribed_, [this] { enterFrame(); });
}

void RelayClient::unsubscribe() {
    // Only bytes beyond the subscribe text are a reason to keep the link. With 40 bytes of that
    // text left and nothing published, 40 > 40 fails and the link is dropped; a 100-byte frame
    // behind it makes 140, and both still go out.
    if (link_.unsent.size() > greetingLeft_) tidecast_.linger(std::move(link_));
    link_ = {};
    greetingLeft_ = 0;
    buffer_ = {};
    subscribed_.reset();
}

bool RelayClient::publish(std::string_view json) {
    // The size is checked before the frame is added, so the queue may pass the limit by one frame.
    if (!link_.socket || link_.unsent.size() > maxUnsentBytes) return false;
    link_.unsent += protocol::frameOf(json);
    if (greetingLeft_ > 0) return true;
    link_.flush();
    return !isClosed(link_);
}

void RelayClient::enterFrame() {
    if (greetingLeft_ > 0) return awaitConnection();
    link_.flush();
    receive();
}

void RelayClient::awaitConnection() {
    const bool wasOpen = link_.socket->state() == TcpSocket::State::open;
    // The socket may take published bytes along with the text: with 40 left and 60 sent, the
    // unsigned count has to stop at 0 instead of wrapping round.
    greetingLeft_ -= std::min(greetingLeft_, link_.flush());
    const bool subscribed = greetingLeft_ == 0;
    if (!subscribed) {
        if (!isClosed(link_) && tidecast_.services_.stage.now() < link_.deadline) return;
        const std::string error = isClosed(link_) ? link_.socket->error() : "timeout";
        if (wasOpen) tidecast_.services_.errorLogVars.set("socketSelectError", error);
        tidecast_.logTideError(*this, error);
        // The error has to be read before the link goes. Emptying the link here keeps
        // unsubscribe() from lingering over frames of a failed connection.
        link_ = {};
        unsubscribe();
    }
    // Taken out of the member before the call, since the callback may destroy the client; nothing
    // of it may be touched afterwards.
    std::exchange(subscription_.onResult, {})(subscribed);
}

void RelayClient::receive() {
    std::string bytes;
    if (link_.socket->receive(bytes, maxReadPerFrame) == 0) return;
    buffer_.append(protocol::withoutLineBreaks(std::move(bytes)));

    const Life subscribed = subscribed_.life();
    // A copy, because the callback may subscribe anew or destroy the client while it runs. For the
    // same reason `subscribed` is tested before each use of `buffer_`.
    const auto onFrame = subscription_.onFrame;
    while (subscribed) {
        const auto json = buffer_.next();
        if (!json) break;
        onFrame(*json);
    }
}

}  // namespace brambek
