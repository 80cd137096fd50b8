#include "tools/drive/link.h"

#include <chrono>

#include "standin/core.h"

namespace brambek::drive {
namespace {

constexpr std::size_t requestsKept = 500;
/// On a rough link: how likely each step is to be put off, and the most bytes that one moves.
constexpr double chanceOfDelay = 0.7;
constexpr std::size_t longestPiece = 1500;

// One connection of the relay, opened and closed with the object, so it must not outlive the core.
// After a cut, works() closes the same id again at each call and the destructor does so once more;
// the relay has to accept that.
class RelaySocket final : public TcpSocket {
public:
    RelaySocket(standin::Relay& relay, Life link) : relay_(relay), id_(relay.open()), link_(std::move(link)) {}
    ~RelaySocket() override { relay_.close(id_); }

    State state() override { return state_; }

    std::size_t send(std::string_view bytes) override {
        if (!works()) return 0;
        relay_.receive(id_, bytes);
        return bytes.size();
    }

    std::size_t receive(std::string& into, std::size_t maxBytes) override {
        // Asks the relay for more only when the last output is used up. Ten bytes read at most
        // four at a time come as 4, 4 and 2. Bytes already fetched are still handed out after the
        // link is cut.
        if (arrived_.empty() && works()) arrived_ = relay_.takeOutput(id_);
        const std::size_t count = std::min(maxBytes, arrived_.size());
        into.append(arrived_, 0, count);
        arrived_.erase(0, count);
        return count;
    }

    std::string error() const override { return link_ ? "closed" : "the network is unreachable"; }

private:
    bool works() {
        if (!link_) relay_.close(id_);
        if (!relay_.isOpen(id_)) state_ = State::closed;
        return state_ == State::open;
    }

    standin::Relay& relay_;
    standin::Relay::ConnectionID id_;
    Life link_;
    State state_ = State::open;
    std::string arrived_;
};

// Delays and splits what another socket does. Until a call of state() has drawn a connection, no
// bytes move, so the caller must keep asking for the state. Once connected it stays so, and
// state() draws no more.
class RoughSocket final : public TcpSocket {
public:
    RoughSocket(std::unique_ptr<TcpSocket> socket, Random random) : socket_(std::move(socket)), random_(random) {}

    State state() override {
        connected_ = connected_ || !random_.chance(chanceOfDelay);
        return connected_ ? socket_->state() : State::connecting;
    }
    std::size_t send(std::string_view bytes) override { return socket_->send(bytes.substr(0, nextPiece())); }
    std::size_t receive(std::string& into, std::size_t maxBytes) override {
        return socket_->receive(into, std::min(maxBytes, nextPiece()));
    }
    std::string error() const override { return socket_->error(); }

private:
    /// Mostly short, so that markers and characters are often split.
    std::size_t nextPiece() {
        if (!connected_ || random_.chance(chanceOfDelay)) return 0;
        // The inner draw sets the bound for the outer one, which favours short pieces: an inner 99
        // allows 1 to 100 bytes, and the largest inner draw, 1499, allows 1 to 1500.
        return 1 + random_.below(1 + random_.below(longestPiece));
    }

    std::unique_ptr<TcpSocket> socket_;
    Random random_;
    bool connected_ = false;
};

// Splits the address as a server would see it: after the scheme, "//h:8/list?a=1" becomes the path
// "/list?a=1" and the Host "h:8". Without a slash after the host the path is "/" and the rest is
// the Host.
standin::Request asReceived(const HttpRequest& request) {
    const std::size_t hostStart = request.url.find("//") + 2;
    const std::size_t pathStart = request.url.find('/', hostStart);
    standin::Request received{request.method, pathStart == std::string::npos ? "/" : request.url.substr(pathStart),
                              request.headers, request.body};
    received.headers.emplace_back("Host", request.url.substr(hostStart, pathStart - hostStart));
    return received;
}

}  // namespace

Link::Link(standin::Core* core) : core_(core) {
    // The callback keeps this object's address, so a Link must stay where it was made.
    http_.respond = [this](const HttpRequest& request) { return answer(request); };
}

std::optional<HttpResponse> Link::answer(const HttpRequest& request) {
    // A held or delayed request leaves here before it is recorded, so `requests` has no entry for
    // it yet. A held one uses up no random draw.
    if ((hold && hold(request)) || (roughness_ && roughness_->chance(chanceOfDelay))) return std::nullopt;
    if (requests.size() == requestsKept) requests.pop_front();
    requests.push_back(request);

    if (auto response = intercept ? intercept(request) : std::nullopt) return response;
    if (!core_ || !up_) return HttpResponse::failure("the network is unreachable");
    const auto start = std::chrono::steady_clock::now();
    standin::Response response = core_->handle(asReceived(request));
    answeringMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return HttpResponse{.status = response.status, .body = std::move(response.body)};
}

std::unique_ptr<TcpSocket> Link::connect(const std::string& host, int port) {
    if (auto socket = interceptConnect ? interceptConnect(host, port) : nullptr) return socket;
    if (!core_ || !up_) return OfflineTcp().connect(host, port);
    auto socket = std::make_unique<RelaySocket>(core_->relay, connectivity_.life());
    // The socket gets a Random of its own, so it stays rough after smoothen().
    if (roughness_) return std::make_unique<RoughSocket>(std::move(socket), roughness_->fork());
    return socket;
}

void Link::setUp(bool up) {
    up_ = up;
    if (!up) connectivity_.reset();
}

}  // namespace brambek::drive
