/*
 * Runs the core, the relay's sockets and a 20 ms timer on one thread, which executes the
 * `io_context`. HTTP requests arrive on other threads, which post their work to that context and
 * block until the result is back, so the core needs no locks. Construction goes from core to relay
 * to thread to HTTP, and destruction takes HTTP down first.
 */
#include "standin/server/server.h"

#include <SQLiteCpp/Exception.h>

#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <future>
#include <thread>

#include "base/log.h"
#include "standin/server/http_listener.h"
#include "standin/server/relay_listener.h"

namespace brambek::standin {
namespace {

constexpr std::chrono::milliseconds tickPeriod{20};

std::int64_t wallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

struct Server::State {
    State(Setup setup, int relayPort) : core(std::move(setup)), relay(io, core.relay, relayPort) {
        // With port 0 the real number is known only after binding, and the core's settings must
        // hold that one. The thread starts last, when all that it uses exists.
        core.settings.relayPort = relay.port();
        tick();
        thread = std::thread([this] { run(); });
    }

    ~State() {
        // Requests under way still need the core's thread.
        http.reset();
        io.stop();
        thread.join();
    }

    // Rearms itself before doing the work, so that an exception from the core or the relay cannot
    // end the ticking. The pending timer also keeps `io.run` from returning for lack of work.
    void tick() {
        timer.expires_after(tickPeriod);
        timer.async_wait([this](asio::error_code) {
            tick();
            core.advanceTo(wallClockMs());
            relay.serve();
        });
    }

    // The future hands the result, or the exception, of `work` to the caller. Calling this on the
    // core's own thread would wait forever.
    template <class Work>
    std::invoke_result_t<Work> onCoreThread(Work work) {
        std::packaged_task task(std::move(work));
        auto result = task.get_future();
        asio::post(io, [task = std::move(task)]() mutable { task(); });
        return result.get();
    }

    // An exception from a handler leaves `io.run` but does not stop the context, so the loop logs
    // it and goes on. Only `stop` ends it.
    void run() {
        while (!io.stopped()) {
            try {
                io.run();
            } catch (const std::exception& error) {
                logError("{}", error.what());
            }
        }
    }

    Core core;
    asio::io_context io;
    asio::steady_timer timer{io};
    RelayListener relay;
    std::unique_ptr<HttpListener> http;
    std::thread thread;
};

Result<std::unique_ptr<Server>> Server::start(Setup setup, Ports ports) {
    setup.unixMs = wallClockMs();
    // Copied because `setup` is moved from before the handler below needs the path.
    const std::string database = setup.databasePath;
    try {
        return std::unique_ptr<Server>(new Server(std::move(setup), ports));
    } catch (const SQLite::Exception& error) {
        return Failure{fmt::format("cannot use {}: {}", database, error.what())};
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

// The handler may take `request` by reference, since its thread waits in `onCoreThread` until the
// core has answered.
Server::Server(Setup setup, Ports ports) : state_(std::make_unique<State>(std::move(setup), ports.relay)) {
    state_->http = std::make_unique<HttpListener>(ports.http, [state = state_.get()](const Request& request) {
        return state->onCoreThread([&] { return state->core.handle(request); });
    });
}

Server::~Server() = default;

Ports Server::ports() const {
    return {state_->http->port(), state_->relay.port()};
}

void Server::withCore(const std::function<void(Core&)>& work) {
    state_->onCoreThread([&] { work(state_->core); });
}

}  // namespace brambek::standin
