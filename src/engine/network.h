/// HTTP requests whose listeners have owners.
#pragma once

#include <set>

#include "base/lifetime.h"
#include "platform/http.h"

namespace brambek {

class Errors;

class Network {
public:
    Network(Http& http, Errors& errors) : http_(http), errors_(errors) {}
    ~Network();

    /// `listener` runs in a later frame, and not after a cancel. When the owner ends, the request goes on unheard.
    RequestId request(const Owner& owner, HttpRequest request, Http::Callback listener = {});
    void cancel(RequestId id);

private:
    Http& http_;
    Errors& errors_;
    std::set<RequestId> pending_;
};

}  // namespace brambek
