/// Calls that are made later, on the stage's logical clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/lifetime.h"

namespace brambek {

class Errors;

/// Names a timer. The default value names none, and cancelling it is harmless.
enum class TimerId : std::uint64_t {};

/// As a number of repetitions.
inline constexpr int endless = -1;

/// A frame is no whole number of milliseconds, so times this close count as equal.
inline constexpr double timeTolerance = 1e-6;

/// A timer never fires inside the call that made it, nor after its owner has ended. Due timers fire by due time,
/// then in the order of their making. Times are milliseconds.
class Timers {
public:
    Timers(Errors& errors, const double& now);
    ~Timers();

    TimerId after(const Owner& owner, double delay, Callback callback, std::string_view tag = {});
    TimerId every(const Owner& owner, double period, Callback callback, int times = endless, std::string_view tag = {});

    void cancel(TimerId id);
    void cancel(std::string_view tag);
    /// Cancels all the timers of one owner.
    void cancel(const Owner& owner);
    void cancelAll();

    /// Whether the timer is still to fire.
    bool isRunning(TimerId id) const;
    std::size_t count() const;

    void fireDue();

private:
    struct Timer;
    Timer* nextDue() const;

    Errors& errors_;
    const double& now_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::uint64_t made_ = 0;
};

}  // namespace brambek
