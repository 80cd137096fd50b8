#pragma once
/// The three strengths of the computer player.

#include <array>

namespace brambek::ai {

struct Profile {
    /// The share of taken cards that count as still unseen.
    double forgetChance;
    bool knowsVoids;
    /// The chance of playing the second-best card.
    double mistakeChance;
    /// The search runs for a hand of at most this many cards.
    int pimcTail;
    int pimcSamples;
    /// By how many match points the search's card must beat the best-scored one to replace it.
    double pimcMargin;
};

/// Levels 1 to 3.
inline constexpr std::array<Profile, 3> PROFILES{{
    {.forgetChance = 0.6,
     .knowsVoids = false,
     .mistakeChance = 0.25,
     .pimcTail = 0,
     .pimcSamples = 0,
     .pimcMargin = 0.3},
    {.forgetChance = 0.25,
     .knowsVoids = true,
     .mistakeChance = 0.08,
     .pimcTail = 3,
     .pimcSamples = 20,
     .pimcMargin = 0.3},
    {.forgetChance = 0, .knowsVoids = true, .mistakeChance = 0, .pimcTail = 7, .pimcSamples = 60, .pimcMargin = 0.3},
}};

inline constexpr int highestDifficulty = static_cast<int>(PROFILES.size());

}  // namespace brambek::ai
