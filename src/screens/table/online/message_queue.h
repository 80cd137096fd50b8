#pragma once
/// The messages of the table channel that wait for their turn, so that none interrupts a move on the screen.

#include <deque>
#include <functional>

#include "base/lifetime.h"
#include "protocol/envelope.h"

namespace brambek {
class Timers;
}

namespace brambek::table {

class MessageQueue : public Owner {
public:
    using Handler = std::function<void(const protocol::Envelope&)>;

    static constexpr int tickTime = 25;
    /// Far more than the longest animation lets pile up. What is lost beyond it is made good like any other gap.
    static constexpr std::size_t capacity = 1000;

    /// `handler` gets at most one message a tick, in the order of arrival, and none while `isHeld`.
    MessageQueue(Timers& timers, std::function<bool()> isHeld, Handler handler);

    void push(const protocol::Envelope& message);
    void clear() { moveStack_.clear(); }
    const std::deque<protocol::Envelope>& waiting() const { return moveStack_; }

private:
    void bufferMessageChecker();

    std::function<bool()> isHeld_;
    Handler handler_;
    std::deque<protocol::Envelope> moveStack_;
};

}  // namespace brambek::table
