#pragma once
/// Carries requests and responses over HTTP.

#include <functional>
#include <memory>
#include <thread>

#include "standin/http.h"

namespace httplib {
class Server;
}

namespace brambek::standin {

class HttpListener {
public:
    /// It is called on several threads at once.
    using Handler = std::function<Response(const Request&)>;

    /// Throws when the port cannot be had; 0 takes any free one.
    HttpListener(int port, Handler handler);
    /// Waits for the requests under way.
    ~HttpListener();

    int port() const { return port_; }

private:
    void route(Handler handler);
    void bind(int port);

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace brambek::standin
