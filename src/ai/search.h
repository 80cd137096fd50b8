#pragma once
/// The sampling search: every legal card is played out on the same sampled deals.

#include "ai/profile.h"
#include "ai/view.h"

namespace brambek::ai {

/// By card id: the average playout value, where lower is better.
using SearchScores = std::array<double, rules::Card::idLimit>;

SearchScores pimcScores(const View& view, rules::CardSet legal, int pimcSamples, Random& random);

/// The search's best card if it beats `heuristicBest` by more than the profile's margin, else `heuristicBest`.
rules::Card pimcPick(const View& view, rules::CardSet legal, rules::Card heuristicBest, const Profile& profile,
                     Random& random);

}  // namespace brambek::ai
