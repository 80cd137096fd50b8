#pragma once
/// The levels that experience leads to, on which the game and its server must agree.

#include <cmath>
#include <cstdint>

namespace brambek::protocol {

/// The experience at which `level` begins.
inline std::int64_t experienceFor(int level) {
    const double i = level;
    return level <= 1 ? 0 : static_cast<std::int64_t>(std::floor(4 * i * i / std::log10(10 * i)));
}

inline int levelOf(std::int64_t experience, int highestLevel) {
    int level = 1;
    while (level < highestLevel && experience >= experienceFor(level + 1)) ++level;
    return level;
}

}  // namespace brambek::protocol
