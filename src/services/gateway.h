#pragma once
/// The one way to the game's server, and the registry of the requests that are under way.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/lifetime.h"
#include "platform/http.h"
#include "protocol/action.h"

namespace brambek {

struct Shell;

/// How a request ended. A gateway's body counts as its reply whatever the status is: a server may answer with an
/// error status and a sound body. So a body is checked where it is decoded, and an error page changes nothing.
struct Reply {
    /// No answer came at all. The status is then 0 and the body empty.
    bool isError = false;
    int status = 0;
    std::string body{};

    /// For an action whose body is not read: an answer came and it is not empty, whatever its status.
    bool succeeded() const { return !isError && !body.empty(); }
    /// The server took the request: an answer below 400. A refusal, a failure or no answer at all took nothing.
    bool accepted() const { return !isError && status < 400; }
    /// The server did not fail: an answer below 500, taken or refused and final either way. Only no answer or a
    /// failure is worth sending again.
    bool decided() const { return !isError && status < 500; }
    /// Null unless the body is JSON.
    Json json() const { return Json::decode(body); }
    std::optional<double> number() const;
    std::optional<std::int64_t> integer() const;
};

/// A request that was started, or an empty one when nothing was sent. Dropping it does not end the request.
class Request {
public:
    using Handler = std::function<void(const Reply&)>;

    Request() = default;

    /// Calls `handler` when the request ends, in failure too, unless it was cancelled or `owner` has ended.
    Request listen(const Owner& owner, Handler handler) const;
    /// Like `listen`, but outlasts the cancelling of an action that changes the account. It runs ahead of listeners.
    Request effect(const Owner& owner, Handler handler) const;
    /// Listens for `Reply::succeeded`.
    Request onSuccess(const Owner& owner, Callback callback) const;
    /// Calls `handler` when a cancel aborts the request, for a service that must free what it holds for it.
    Request onAbort(const Owner& owner, Callback handler) const;

    /// Aborts the request; one that changes the account only loses its listeners. Harmless once it has ended.
    void cancel() const;

    /// Whether it is still under way.
    explicit operator bool() const { return !running_.expired(); }

private:
    friend class GatewayClient;
    struct Running;
    explicit Request(std::weak_ptr<Running> running) : running_(std::move(running)) {}

    std::weak_ptr<Running> running_;
};

/// A request that is no form post: a download, an upload, a call to an outside service.
struct Transfer {
    HttpRequest request;
    protocol::Traits traits = protocol::ordinary;
};

class GatewayClient : public Owner {
public:
    explicit GatewayClient(Shell& shell);
    ~GatewayClient();

    /// Posts the action to the base address in use. Sends nothing when it needs a user id and the player has none.
    Request call(const protocol::Action& action, const protocol::Values& values = {});
    /// The registry lists it by its URL.
    Request send(Transfer transfer);

    /// `path` on the base address in use.
    std::string url(std::string_view path) const;
    static HttpHeaders formHeaders(std::string_view userAgent);

    /// Cancels every registered request, newest first. It runs by itself whenever a scene is about to hide.
    void networkRequestsCancelAll();

    /// The bodies of the registered requests under way, oldest first. Here and in the history a password is masked.
    std::vector<std::string> networkRequestsActivePostBody() const;
    /// The latest bodies registered, oldest first: many more than an error report takes.
    const std::deque<std::string>& networkRequestsHistory() const { return history_; }

private:
    friend class Request;

    Request start(HttpRequest request, protocol::Traits traits, std::string description);
    void finish(const std::shared_ptr<Request::Running>& running, const HttpResponse& response);
    void cancel(const std::shared_ptr<Request::Running>& running);

    Shell& shell_;
    std::vector<std::shared_ptr<Request::Running>> running_;
    std::deque<std::string> history_;
};

}  // namespace brambek
