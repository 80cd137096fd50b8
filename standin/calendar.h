#pragma once
/// The stand-in's present moment, and the days and seasons that it counts in (UTC).

#include <algorithm>
#include <cstdint>

namespace brambek::standin {

struct Calendar {
    static constexpr std::int64_t secondsPerDay = 86'400;
    static constexpr std::int64_t daysPerSeason = 30;
    /// 1 January 2025.
    static constexpr std::int64_t firstSeasonDay = 20'089;

    std::int64_t unixMs = 0;

    std::int64_t unixSeconds() const { return unixMs / 1000; }
    /// Days since 1970.
    std::int64_t day() const { return unixSeconds() / secondsPerDay; }
    /// Counted from 1.
    std::int64_t season() const { return std::max<std::int64_t>(day() - firstSeasonDay, 0) / daysPerSeason + 1; }
    static std::int64_t firstDayOf(std::int64_t season) { return firstSeasonDay + (season - 1) * daysPerSeason; }
};

}  // namespace brambek::standin
