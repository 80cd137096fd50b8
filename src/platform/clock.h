/// Time, handed in so that a test or a scripted run can move it by hand.
#pragma once

#include <cstdint>

namespace brambek {

/// A moment as a calendar and a clock face show it.
struct CalendarTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;    ///< 0 is Sunday.
    int dayOfYear = 1;  ///< 1 to 366.

    bool operator==(const CalendarTime&) const = default;
};

CalendarTime utcCalendarTime(std::int64_t unixSeconds);
/// The inverse of `utcCalendarTime`. Ignores `weekday` and `dayOfYear`; fields out of range carry over.
std::int64_t unixSecondsOfUtc(const CalendarTime& time);

class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the clock was made. Never goes back.
    virtual double monotonicMs() const = 0;
    /// Milliseconds since 1970 in UTC. Jumps when the user sets the device's clock.
    virtual std::int64_t unixMs() const = 0;
    /// How far the local time zone is ahead of UTC at the given moment.
    virtual int utcOffsetSeconds(std::int64_t unixSeconds) const = 0;

    std::int64_t unixSeconds() const { return unixMs() / 1000; }
    CalendarTime localTime() const { return localTime(unixSeconds()); }
    CalendarTime localTime(std::int64_t unixSeconds) const;
    /// The inverse of `localTime`.
    std::int64_t unixSecondsOfLocal(const CalendarTime& time) const;
};

/// The device's own clocks and time zone.
class SystemClock final : public Clock {
public:
    SystemClock();

    double monotonicMs() const override;
    std::int64_t unixMs() const override;
    int utcOffsetSeconds(std::int64_t unixSeconds) const override;

private:
    double startMs_;
};

/// A clock that moves only when it is told to.
class VirtualClock final : public Clock {
public:
    /// Noon UTC on Monday, 2 June 2025.
    static constexpr std::int64_t defaultStartUnixMs = 1'748'865'600'000;

    explicit VirtualClock(std::int64_t startUnixMs = defaultStartUnixMs, int utcOffsetSeconds = 0)
        : startUnixMs_(startUnixMs), utcOffsetSeconds_(utcOffsetSeconds) {}

    void advance(double ms) { elapsedMs_ += ms; }
    /// Sets the wall clock as a user would; monotonic time does not notice.
    void setUnixMs(std::int64_t unixMs) { startUnixMs_ = unixMs - static_cast<std::int64_t>(elapsedMs_); }

    double monotonicMs() const override { return elapsedMs_; }
    std::int64_t unixMs() const override { return startUnixMs_ + static_cast<std::int64_t>(elapsedMs_); }
    int utcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds_; }

private:
    std::int64_t startUnixMs_;
    int utcOffsetSeconds_;
    double elapsedMs_ = 0;
};

}  // namespace brambek
