#include "screens/lobby/bet_scale.h"

#include <algorithm>
#include <span>

#include "base/numbers.h"

namespace brambek::lobby {
namespace {

constexpr std::size_t filterMarkCount = 9;
constexpr std::size_t createGameMarkCount = 11;
/// The shares of the balance up to which tables are looked for, and offered to a host.
constexpr double searchShare = 1.5;
constexpr double stakeShare = 0.25;

std::size_t countWithin(std::span<const std::int64_t> bets, double limit) {
    return static_cast<std::size_t>(
        std::ranges::count_if(bets, [&](std::int64_t bet) { return static_cast<double>(bet) <= limit; }));
}

/// How much of the scale lies within `share` of the balance, but no less than `fewest`.
std::size_t reach(std::int64_t balance, double share, std::size_t fewest) {
    return std::max(fewest, countWithin(fullScale, static_cast<double>(balance) * share));
}

BetMarks marksWithin(std::int64_t balance, double share, std::size_t count) {
    const auto run = std::span(fullScale).first(reach(balance, share, count)).last(count);
    BetMarks marks(run.begin(), run.end());
    marks.front() = fullScale.front();
    return marks;
}

}  // namespace

BetMarks filterMarks(std::int64_t balance) {
    return marksWithin(balance, searchShare, filterMarkCount);
}

BetMarks createGameMarks(std::int64_t balance) {
    return marksWithin(balance, stakeShare, createGameMarkCount);
}

std::size_t getDefaulSearchIndex(std::int64_t balance) {
    return reach(balance, searchShare, createGameMarkCount) - 1;
}

std::size_t markAtOrBelow(const BetMarks& marks, std::int64_t amount) {
    return std::max<std::size_t>(countWithin(marks, static_cast<double>(amount)), 1) - 1;
}

std::string shortCode(std::int64_t value) {
    constexpr std::pair<double, char> units[] = {{1e12, 't'}, {1e9, 'b'}, {1e6, 'm'}, {1e3, 'k'}};
    for (const auto& [unit, letter] : units) {
        if (static_cast<double>(value) >= unit) return toText(static_cast<double>(value) / unit) + letter;
    }
    return toText(value);
}

}  // namespace brambek::lobby
