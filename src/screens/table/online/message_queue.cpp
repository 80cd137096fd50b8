/*
 * Buffers incoming messages and passes the oldest to the handler, one per timer tick, for as long
 * as nothing holds the queue.
 */
#include "screens/table/online/message_queue.h"

#include "engine/timers.h"

namespace brambek::table {

MessageQueue::MessageQueue(Timers& timers, std::function<bool()> isHeld, Handler handler)
    : isHeld_(std::move(isHeld)), handler_(std::move(handler)) {
    timers.every(*this, tickTime, [this] { bufferMessageChecker(); });
}

void MessageQueue::push(const protocol::Envelope& message) {
    if (moveStack_.size() < capacity) moveStack_.push_back(message);
}

void MessageQueue::bufferMessageChecker() {
    if (moveStack_.empty() || isHeld_()) return;
    // Taken out of the queue before the handler runs, so a handler that pushes or clears does not
    // touch the message it is reading.
    const protocol::Envelope message = std::move(moveStack_.front());
    moveStack_.pop_front();
    handler_(message);
}

}  // namespace brambek::table
