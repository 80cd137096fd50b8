/// The HTTP client. Downloads and uploads are bodies in memory like any other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace brambek {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url{};
    HttpHeaders headers{};
    std::string body{};
    /// Milliseconds for the whole exchange.
    int timeout = 30'000;
};

struct HttpResponse {
    /// No answer came: no network, a time-out, a bad certificate, a body over the cap. A status of 500 is an answer.
    bool isError = false;
    /// 0 with `isError`.
    int status = 0;
    /// With `isError`, the reason in words.
    std::string body{};

    static HttpResponse failure(std::string reason) { return {.isError = true, .body = std::move(reason)}; }
};

/// Never 0.
using RequestId = std::uint64_t;

class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr std::size_t maxBodyBytes = std::size_t{16} << 20;

    virtual ~Http() = default;

    /// `done` runs exactly once, in a later `poll`, unless the request is cancelled first.
    virtual RequestId start(HttpRequest request, Callback done) = 0;
    /// Harmless for a request that has ended.
    virtual void cancel(RequestId id) = 0;
    /// Runs the callbacks of the requests that have ended; they may start and cancel others. Never waits.
    virtual void poll() = 0;
    /// Whether any callback is still to come.
    virtual bool busy() const = 0;
};

}  // namespace brambek
