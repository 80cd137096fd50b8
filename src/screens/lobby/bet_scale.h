/// The stakes that a table can be played for, and which of them a player is offered.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brambek::lobby {

// clang-format off
inline constexpr std::array<std::int64_t, 23> fullScale{
    500,
    1'000, 2'500, 5'000,
    10'000, 25'000, 50'000,
    100'000, 250'000, 500'000,
    1'000'000, 2'500'000, 5'000'000,
    10'000'000, 25'000'000, 50'000'000,
    100'000'000, 250'000'000, 500'000'000,
    1'000'000'000, 2'500'000'000, 5'000'000'000,
    10'000'000'000,
};
// clang-format on

/// A run of the scale that moves up with the balance, except that it always begins with the lowest bet.
using BetMarks = std::vector<std::int64_t>;

BetMarks filterMarks(std::int64_t balance);
BetMarks createGameMarks(std::int64_t balance);

/// The place in `fullScale` of the highest bet that the lobby lists until the player sets a filter.
std::size_t getDefaulSearchIndex(std::int64_t balance);

/// The place of the highest mark that does not exceed `amount`, or of the first when all do.
std::size_t markAtOrBelow(const BetMarks& marks, std::int64_t amount);

/// "500", "2.5k", "10m".
std::string shortCode(std::int64_t value);

}  // namespace brambek::lobby
