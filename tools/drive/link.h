#pragma once
/// One game's way to the stand-in that runs in the same process.

#include <deque>
#include <functional>
#include <optional>

#include "base/lifetime.h"
#include "base/random.h"
#include "platform/headless.h"

namespace brambek::standin {
class Core;
}

namespace brambek::drive {

/// Every address leads to the stand-in, and a request is answered in the frame after the one that started it.
class Link final : public Tcp {
public:
    /// Without a stand-in there is no network.
    explicit Link(standin::Core* core);

    Http& http() { return http_; }
    std::unique_ptr<TcpSocket> connect(const std::string& host, int port) override;

    /// Cutting the link breaks its open sockets for good, and fails every request and connection until it is up.
    void setUp(bool up);
    /// From now on requests arrive late and out of order, and new sockets connect slowly and move their bytes in
    /// odd pieces. The same seed gives the same troubles.
    void roughen(std::uint64_t seed) { roughness_ = Random(seed); }
    /// New requests and sockets are smooth again; the sockets that are open stay as they are.
    void smoothen() { roughness_.reset(); }

    /// Sees each request first, and may answer in the stand-in's place.
    std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;
    /// Requests for which this is true stay under way.
    std::function<bool(const HttpRequest&)> hold;
    /// Sees each connection first, and may give a socket of its own; null leaves it to the stand-in.
    std::function<std::unique_ptr<TcpSocket>(const std::string& host, int port)> interceptConnect;
    /// The latest requests that were answered or failed, oldest first.
    std::deque<HttpRequest> requests;
    /// The milliseconds that the stand-in has spent answering them, on the wall clock: a server's share of the time.
    double answeringMs = 0;

private:
    std::optional<HttpResponse> answer(const HttpRequest& request);

    standin::Core* core_;
    ScriptedHttp http_;
    bool up_ = true;
    std::optional<Random> roughness_;
    /// Sockets work for as long as the life that they were opened in.
    Scope connectivity_;
};

}  // namespace brambek::drive
