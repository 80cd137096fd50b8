#pragma once
/// Experience levels, rank badges and the colours of nicknames.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brambek {

/// The values of `premiumType`.
inline constexpr int noPremium = 0;
inline constexpr int premiumTier = 1;
inline constexpr int vipTier = 2;
inline constexpr int eliteTier = 3;

inline constexpr std::array<std::string_view, 4> premiumTypeColors{"f1e5d1", "f1b14c", "ffd200", "cfa5fa"};

/// The level reached with `score` experience: 1 to 100, or to 700 with `noLimit`.
int showLevel(std::int64_t score, bool noLimit = false);

/// The experience at which `level` begins.
std::int64_t showExpForLevel(int level);

/// The name, 1 to 167, of the frame of the sheet "ranks" that is the badge of `level`.
int rankFrame(int level);

/// Six hexadecimal digits. Only an elite player's `customColor` counts, and only when it is a colour.
std::string getUserNickColor(int premiumType, std::string_view customColor = {});

}  // namespace brambek
