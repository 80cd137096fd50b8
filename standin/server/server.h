#pragma once
/// The stand-in's core behind real sockets on 127.0.0.1, following the wall clock.

#include <functional>
#include <memory>

#include "base/result.h"
#include "standin/core.h"

namespace brambek::standin {

/// 0 asks for any free port.
struct Ports {
    int http = 0;
    int relay = 0;
};

/// Serves on threads of its own until it is destroyed. Only one of them ever touches the core.
class Server {
public:
    /// Fails when a port or the database cannot be used.
    static Result<std::unique_ptr<Server>> start(Setup setup, Ports ports);
    ~Server();

    Ports ports() const;

    /// Runs `work` on the core's thread and waits for it.
    void withCore(const std::function<void(Core&)>& work);

private:
    struct State;
    Server(Setup setup, Ports ports);

    std::unique_ptr<State> state_;
};

}  // namespace brambek::standin
