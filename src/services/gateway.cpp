/*
 * Builds form posts and transfers, starts them on the stage's network and tracks them until they
 * end. Both call and send go through start, which puts a shared record into running_; a Request
 * holds only a weak pointer to that record. An answer reaches finish, which takes the record off
 * the list and then emits its signals, while cancel silences the listeners and may abort the
 * transport. Registered requests also feed the history and the error log.
 */
#include "services/gateway.h"

#include <algorithm>

#include "base/error_log_vars.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "shell/config.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/shell.h"
#include "shell/translation.h"

namespace brambek {
namespace {

// Only the newest bodies go into an error report, so a run of days keeps no more than these in memory.
constexpr std::size_t historyLimit = 200;

// Splitting first ties the match to the start of a pair: "id=5&pass=abc&x=1" becomes
// "id=5&pass=********&x=1".
std::string withPasswordMasked(std::string_view body) {
    std::vector<std::string> pairs = split(body, "&");
    for (std::string& pair : pairs) {
        if (pair.starts_with("pass=")) pair = "pass=********";
    }
    return join(pairs, "&");
}

}  // namespace

std::optional<double> Reply::number() const {
    return parseNumber(body);
}

std::optional<std::int64_t> Reply::integer() const {
    return parseInt64(body);
}

// What one request shares between its handles and the client. The signals are separate because
// cancel treats them differently: it clears listeners, leaves effects connected, and emits aborted
// only when the request is really dropped.
struct Request::Running {
    GatewayClient& gateway;
    protocol::Traits traits;
    /// The body, or the URL of a transfer.
    std::string description;
    RequestId id = 0;
    Signal<const Reply&> effects{};
    Signal<const Reply&> listeners{};
    Signal<> aborted{};

    // An unregistered request still sits in running_ and can be cancelled through its handle. It
    // is only kept out of the history, the error log, the list of active bodies and the general
    // cancel.
    bool isRegistered() const { return (traits & protocol::unregistered) == 0; }
};

Request Request::listen(const Owner& owner, Handler handler) const {
    // A handler attached after the request has ended, or to an empty Request, is dropped and never
    // called. An empty handler is not connected, since invoking it would throw.
    if (const auto running = running_.lock(); running && handler) running->listeners.connect(owner, std::move(handler));
    return *this;
}

Request Request::effect(const Owner& owner, Handler handler) const {
    if (const auto running = running_.lock()) running->effects.connect(owner, std::move(handler));
    return *this;
}

Request Request::onSuccess(const Owner& owner, Callback callback) const {
    // Built on listen, so a cancel silences it as well.
    return listen(owner, [callback = std::move(callback)](const Reply& reply) {
        if (reply.succeeded() && callback) callback();
    });
}

Request Request::onAbort(const Owner& owner, Callback handler) const {
    if (const auto running = running_.lock()) running->aborted.connect(owner, std::move(handler));
    return *this;
}

void Request::cancel() const {
    if (const auto running = running_.lock()) running->gateway.cancel(running);
}

GatewayClient::GatewayClient(Shell& shell) : shell_(shell) {
    shell.stage.scenes.leaving.connect(*this, [this](const std::string&) { networkRequestsCancelAll(); });
}

GatewayClient::~GatewayClient() = default;

Request GatewayClient::call(const protocol::Action& action, const protocol::Values& values) {
    const Player& player = shell_.player;
    // The empty Request makes a chained listen do nothing: the caller's handler never runs, not
    // even with an error.
    if (player.userID == 0 && !action.is(protocol::anonymous)) return {};

    const protocol::Sender sender{player.userID, player.device_id, shell_.translation.lang,
                                  shell_.platform.clock.unixSeconds(), shell_.config.signing};
    HttpRequest request{"POST", url(action.gateway.path), formHeaders(action.gateway.userAgent),
                        requestBody(action, values, sender)};
    // With 0 the request keeps the default timeout of HttpRequest.
    if (action.timeoutMs > 0) request.timeout = action.timeoutMs;
    // Must come before the request is moved into start. The masking works on a copy, so the body
    // that is sent keeps the real password.
    std::string description = withPasswordMasked(request.body);
    return start(std::move(request), action.traits, std::move(description));
}

Request GatewayClient::send(Transfer transfer) {
    std::string description = transfer.request.url;
    return start(std::move(transfer.request), transfer.traits, std::move(description));
}

std::string GatewayClient::url(std::string_view path) const {
    return shell_.session.baseDomain() + std::string(path);
}

HttpHeaders GatewayClient::formHeaders(std::string_view userAgent) {
    return {{"User-Agent", std::string(userAgent)},
            {"Content-Type", "application/x-www-form-urlencoded"},
            {"Accept-Language", "en-US"}};
}

void GatewayClient::networkRequestsCancelAll() {
    // Loops over a copy, because cancel erases from running_ and an abort handler may start or
    // cancel other requests, which would invalidate the iterators. The copy also keeps each record
    // alive until the loop ends.
    const auto requests = running_;
    for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
        if ((*request)->isRegistered()) cancel(*request);
    }
}

std::vector<std::string> GatewayClient::networkRequestsActivePostBody() const {
    std::vector<std::string> bodies;
    for (const auto& running : running_) {
        if (running->isRegistered()) bodies.push_back(running->description);
    }
    return bodies;
}

Request GatewayClient::start(HttpRequest request, protocol::Traits traits, std::string description) {
    const std::shared_ptr<Request::Running> running(new Request::Running{*this, traits, std::move(description)});
    // The callback holds a weak pointer, so an answer that arrives after the record is gone does
    // nothing. The answer must not come inside this call: the record joins running_ only
    // afterwards, and the caller attaches its handlers later still.
    running->id = shell_.stage.network.request(*this, std::move(request),
                                               [this, weak = std::weak_ptr(running)](const HttpResponse& response) {
                                                   if (const auto ended = weak.lock()) finish(ended, response);
                                               });
    running_.push_back(running);

    if (running->isRegistered()) {
        history_.push_back(running->description);
        // Each start adds one entry, so dropping one is enough: the 201st pushes out the oldest.
        if (history_.size() > historyLimit) history_.pop_front();
        shell_.errorLogVars.set("lastNetworkRequest", running->description);
    }
    return Request(running);
}

void GatewayClient::finish(const std::shared_ptr<Request::Running>& running, const HttpResponse& response) {
    // Leaves the list before the signals run, so a handler that cancels or lists requests no
    // longer finds this one under way. The caller's shared pointer keeps the record alive
    // meanwhile.
    std::erase(running_, running);
    const Reply reply = response.isError ? Reply{.isError = true} : Reply{false, response.status, response.body};
    running->effects.emit(reply);
    running->listeners.emit(reply);
}

void GatewayClient::cancel(const std::shared_ptr<Request::Running>& running) {
    running->listeners.clear();
    // The order of the tests matters. A request that changes the account returns before the erase,
    // stays listed and still reaches its effects through finish. An erase count of 0 means that it
    // has already ended, so nothing is aborted twice. The caller must hold its own pointer,
    // because the record is used after the erase.
    if ((running->traits & protocol::changesAccount) != 0 || std::erase(running_, running) == 0) return;
    shell_.stage.network.cancel(running->id);
    running->aborted.emit();
}

}  // namespace brambek
