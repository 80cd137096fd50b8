/*
 * Pings the base address and, if the body is exactly "PONG", sets a timer of 10 for `owner` that
 * runs the callback; another body starts nothing.
 */
#include "services/server_probe.h"

#include "engine/stage.h"
#include "services/gateway.h"
#include "services/services.h"

namespace brambek {

void whenServerAnswers(Services& services, const Owner& owner, Callback then) {
    services.gateway.send({{.url = services.gateway.url("/ping.txt")}, protocol::unregistered})
        .listen(owner, [&services, &owner, then = std::move(then)](const Reply& reply) {
            if (reply.body == "PONG") services.stage.timers.after(owner, 10, then);
        });
}

}  // namespace brambek
