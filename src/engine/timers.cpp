/*
 * Keeps timers in the order of their making and fires the due ones against a clock that it only
 * reads. Cancelling just sets the remaining count to 0. fireDue() erases stopped timers after its
 * loop, so a callback may make or cancel timers meanwhile.
 */
#include "engine/timers.h"

#include <algorithm>

#include "engine/errors.h"

namespace brambek {
namespace {

/// Bounds how often a timer can fire in one frame.
constexpr double shortestPeriod = 1;

}  // namespace

struct Timers::Timer {
    TimerId id;
    Life life;
    double due;
    double period;
    // 0 means stopped. A negative count stays as it is, since fireDue() only lowers positive ones.
    int remaining;
    Callback callback;
    std::string tag;

    bool isRunning() const { return life && remaining != 0; }
};

Timers::Timers(Errors& errors, const double& now) : errors_(errors), now_(now) {}

Timers::~Timers() = default;

TimerId Timers::after(const Owner& owner, double delay, Callback callback, std::string_view tag) {
    return every(owner, delay, std::move(callback), 1, tag);
}

TimerId Timers::every(const Owner& owner, double period, Callback callback, int times, std::string_view tag) {
    const TimerId id{++made_};
    // Keeps a timer made in a callback from being due in the same frame, so that the loop in
    // fireDue() can end.
    period = std::max(shortestPeriod, period);
    timers_.push_back(std::make_unique<Timer>(
        Timer{id, owner.life(), now_ + period, period, times, std::move(callback), std::string(tag)}));
    return id;
}

void Timers::cancel(TimerId id) {
    for (const auto& timer : timers_) {
        if (timer->id == id) timer->remaining = 0;
    }
}

void Timers::cancel(std::string_view tag) {
    if (tag.empty()) return;
    for (const auto& timer : timers_) {
        if (timer->tag == tag) timer->remaining = 0;
    }
}

void Timers::cancel(const Owner& owner) {
    const Life life = owner.life();
    for (const auto& timer : timers_) {
        if (timer->life == life) timer->remaining = 0;
    }
}

void Timers::cancelAll() {
    for (const auto& timer : timers_) timer->remaining = 0;
}

bool Timers::isRunning(TimerId id) const {
    return std::ranges::any_of(timers_, [id](const auto& timer) { return timer->id == id && timer->isRunning(); });
}

std::size_t Timers::count() const {
    return std::ranges::count_if(timers_, [](const auto& timer) { return timer->isRunning(); });
}

void Timers::fireDue() {
    while (Timer* timer = nextDue()) {
        // Counted on from the due time, not from now: with period 10 and due 10, a frame at 35
        // fires for 10, 20 and 30. Both fields change before the callback runs, so it can still
        // cancel its own timer.
        timer->due += timer->period;
        if (timer->remaining > 0) --timer->remaining;
        if (timer->callback) errors_.guard(timer->callback);
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->isRunning(); });
}

Timers::Timer* Timers::nextDue() const {
    Timer* first = nullptr;
    for (const auto& timer : timers_) {
        if (timer->due > now_ + timeTolerance || !timer->isRunning()) continue;
        // Only a clearly earlier time wins, so in a tie the timer made first stays.
        if (!first || timer->due < first->due - timeTolerance) first = timer.get();
    }
    return first;
}

}  // namespace brambek
