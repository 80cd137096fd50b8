/*
 * Wraps the sockets of PosixTcp so that connecting, and the first read after a send, may block for
 * a short stretch of real time. A send that got bytes out sets a flag, and the next receive spends
 * that flag on one bounded wait.
 */
#include "tools/drive/patient_tcp.h"

#include <chrono>
#include <thread>
#include <utility>

namespace brambek::drive {
namespace {

constexpr int connectPatienceMs = 250;
constexpr int answerPatienceMs = 50;

// The condition runs before the limit is looked at, so a limit of 0 still tries it once. That is
// how a receive that expects no answer makes its single read.
template <class Condition>
void waitFor(int limitMs, Condition condition) {
    while (!condition() && limitMs-- > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class PatientSocket final : public TcpSocket {
public:
    explicit PatientSocket(std::unique_ptr<TcpSocket> socket) : socket_(std::move(socket)) {
        waitFor(connectPatienceMs, [this] { return state() != State::connecting; });
    }

    State state() override { return socket_->state(); }
    std::string error() const override { return socket_->error(); }

    std::size_t send(std::string_view bytes) override {
        const std::size_t sent = socket_->send(bytes);
        expectsAnswer_ |= sent > 0;
        return sent;
    }

    std::size_t receive(std::string& into, std::size_t maxBytes) override {
        std::size_t received = 0;
        // Clearing the flag before the wait means that a silent peer costs one wait per send, not
        // one per receive.
        waitFor(std::exchange(expectsAnswer_, false) ? answerPatienceMs : 0, [&] {
            received = socket_->receive(into, maxBytes);
            return received > 0 || state() == State::closed;
        });
        return received;
    }

private:
    std::unique_ptr<TcpSocket> socket_;
    bool expectsAnswer_ = false;
};

}  // namespace

std::unique_ptr<TcpSocket> PatientTcp::connect(const std::string& host, int port) {
    return std::make_unique<PatientSocket>(tcp_.connect(host, port));
}

}  // namespace brambek::drive
