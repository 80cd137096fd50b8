/*
 * Turns Unix seconds into calendar fields and back, and reads the device's clocks and time zone.
 * Local time is the UTC calendar of a moment shifted by the zone's offset, so a clock has only to
 * supply that offset.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace brambek {
namespace {

constexpr int firstTmYear = 1900;

double steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CalendarTime utcCalendarTime(std::int64_t unixSeconds) {
    const std::time_t seconds = unixSeconds;
    std::tm fields{};
    // A year that does not fit in `tm_year` makes this fail, and the caller then gets the default,
    // 1 January 1970.
    if (gmtime_r(&seconds, &fields) == nullptr) return {};
    return {.year = fields.tm_year + firstTmYear,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .weekday = fields.tm_wday,
            .dayOfYear = fields.tm_yday + 1};
}

std::int64_t unixSecondsOfUtc(const CalendarTime& time) {
    std::tm fields{};
    fields.tm_year = time.year - firstTmYear;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // Reads the fields as UTC whatever the device's zone, and normalises them: month 13 of 2025
    // becomes January 2026.
    return timegm(&fields);
}

CalendarTime Clock::localTime(std::int64_t unixSeconds) const {
    return utcCalendarTime(unixSeconds + utcOffsetSeconds(unixSeconds));
}

std::int64_t Clock::unixSecondsOfLocal(const CalendarTime& time) const {
    // The offset depends on the moment that is sought; a second round settles it next to a change of summer time.
    const std::int64_t asUtc = unixSecondsOfUtc(time);
    // Say the offset goes from 3600 to 7200 at 01:00 UTC and local 01:30 is sought. The first
    // round takes 7200 and lands on 23:30 the day before; the offset there is 3600, which gives
    // the right 00:30 UTC.
    return asUtc - utcOffsetSeconds(asUtc - utcOffsetSeconds(asUtc));
}

SystemClock::SystemClock() : startMs_(steadyMs()) {}

double SystemClock::monotonicMs() const {
    return steadyMs() - startMs_;
}

std::int64_t SystemClock::unixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::utcOffsetSeconds(std::int64_t unixSeconds) const {
    const std::time_t seconds = unixSeconds;
    std::tm fields{};
    // Seconds east of UTC, with summer time included if it applies at that moment.
    return localtime_r(&seconds, &fields) != nullptr ? static_cast<int>(fields.tm_gmtoff) : 0;
}

}  // namespace brambek
