/*
 * Ties each HTTP request to an owner and keeps the ids still running in `pending_`, which the
 * destructor cancels because the callbacks hold `this`.
 */
#include "engine/network.h"

#include <memory>

#include "engine/errors.h"

namespace brambek {

Network::~Network() {
    for (const RequestId id : pending_) http_.cancel(id);
}

RequestId Network::request(const Owner& owner, HttpRequest request, Http::Callback listener) {
    // Shared because the callback is built before `start` has returned the id that it must erase.
    const auto id = std::make_shared<RequestId>();
    *id = http_.start(std::move(request),
                      [this, id, life = owner.life(), listener = std::move(listener)](const HttpResponse& response) {
                          pending_.erase(*id);
                          if (life && listener) errors_.guard([&] { listener(response); });
                      });
    pending_.insert(*id);
    return *id;
}

void Network::cancel(RequestId id) {
    if (pending_.erase(id) > 0) http_.cancel(id);
}

}  // namespace brambek
