#include "standin/server/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

namespace brambek::standin {
namespace {

constexpr const char* loopback = "127.0.0.1";
/// A client that connects and says nothing holds one of them until it times out.
constexpr std::size_t connectionThreads = 128;

Request requestOf(const httplib::Request& request, std::string body = {}) {
    return {request.method, request.target, {request.headers.begin(), request.headers.end()}, std::move(body)};
}

void answer(httplib::Response& out, const Response& response) {
    out.status = response.status;
    out.set_content(response.body, response.contentType);
}

}  // namespace

HttpListener::HttpListener(int port, Handler handler) : server_(std::make_unique<httplib::Server>()) {
    // Without these two a request waits some 26 ms for a delayed acknowledgement.
    server_->set_tcp_nodelay(true);
    server_->set_keep_alive_max_count(1);
    server_->new_task_queue = [] { return new httplib::ThreadPool(connectionThreads); };
    route(std::move(handler));
    bind(port);

    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A `stop` that came before this would be missed.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server_->stop();
    thread_.join();
}

void HttpListener::route(Handler handler) {
    server_->set_pre_routing_handler([handler](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST" && !request.is_multipart_form_data()) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        answer(response, request.method == "GET" ? handler(requestOf(request)) : badRequest());
        return httplib::Server::HandlerResponse::Handled;
    });

    // The body is read here, because the library refuses a form of more than 8 KB and an error report is longer.
    server_->Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                                  const httplib::ContentReader& readBody) {
        std::string body;
        const bool complete = readBody(
            [&](const char* data, std::size_t size) { return body.append(data, size).size() <= maxRequestBytes; });
        if (!complete) return answer(response, body.size() > maxRequestBytes ? tooLarge() : badRequest());
        answer(response, handler(requestOf(request, std::move(body))));
    });
}

void HttpListener::bind(int port) {
    // The library's own options would let a second server share the port unnoticed.
    const auto listening = std::make_shared<int>(-1);
    server_->set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });

    port_ = port == 0 ? server_->bind_to_any_port(loopback) : server_->bind_to_port(loopback, port) ? port : -1;
    if (port_ < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    // Its backlog of five is less than one game sends at start.
    listen(*listening, SOMAXCONN);
}

}  // namespace brambek::standin
