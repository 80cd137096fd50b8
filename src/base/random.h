#pragma once
/// A small generator (SplitMix64) whose seeds mean the same with every compiler and standard library.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

namespace brambek {

class Random {
public:
    explicit constexpr Random(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
        return mixed ^ (mixed >> 31);
    }

    /// 0 to `count` - 1. Taking a remainder of 64 bits leaves no bias that a game could measure.
    constexpr std::size_t below(std::size_t count) {
        assert(count > 0);
        return static_cast<std::size_t>(next() % count);
    }

    /// `low` to `high`, both included.
    constexpr int between(int low, int high) {
        assert(low <= high);
        const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
        return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
    }

    /// From 0 up to, but not including, 1.
    constexpr double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    constexpr double uniform(double low, double high) { return low + (high - low) * unit(); }
    constexpr bool chance(double probability) { return unit() < probability; }

    template <class Range>
    constexpr decltype(auto) pick(Range&& items) {
        return items[below(std::size(items))];
    }

    template <class Range>
    constexpr void shuffle(Range&& items) {
        using std::swap;
        for (std::size_t left = std::size(items); left > 1; --left) swap(items[left - 1], items[below(left)]);
    }

    /// A generator of its own, so that what one part of the game draws does not shift what another gets.
    constexpr Random fork() { return Random(next()); }

private:
    std::uint64_t state_;
};

}  // namespace brambek
