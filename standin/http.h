#pragma once
/// An HTTP exchange as the core sees it, whatever carried it.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json.h"

namespace brambek::standin {

inline constexpr std::size_t maxRequestBytes = std::size_t{4} << 20;

struct Request {
    std::string method = "GET";
    /// The path and the query, as they were sent.
    std::string target{};
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};

    /// Decoded, and without the query.
    std::string path() const;
    std::string_view query() const;
    /// Empty when there is none. Names are compared without regard to case.
    std::string header(std::string_view name) const;
};

struct Response {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body{};
};

inline Response textReply(std::string text) {
    return {.body = std::move(text)};
}
inline Response numberReply(std::int64_t number) {
    return textReply(std::to_string(number));
}
inline Response jsonReply(const Json& json) {
    return {.contentType = "application/json", .body = json.dump()};
}
/// For an action whose reply is not read.
inline Response done() {
    return numberReply(1);
}

// A game takes any body as the reply, whatever its status, so an error's is neither a number nor JSON.
inline Response badRequest() {
    return {.status = 400, .body = "bad request"};
}
inline Response forbidden() {
    return {.status = 403, .body = "forbidden"};
}
inline Response notFound() {
    return {.status = 404, .body = "not found"};
}
inline Response refused() {
    return {.status = 409, .body = "refused"};
}
inline Response tooLarge() {
    return {.status = 413, .body = "too large"};
}
inline Response serverError() {
    return {.status = 500, .body = "server error"};
}

}  // namespace brambek::standin
