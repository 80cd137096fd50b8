/*
 * Scores each legal card by averaging its playouts over randomly dealt hands, then lets the best
 * of them overrule the heuristic's card when the gain is large enough.
 */
#include "ai/search.h"

#include "ai/playout.h"

#include <algorithm>

namespace brambek::ai {

using namespace rules;

SearchScores pimcScores(const View& view, CardSet legal, int pimcSamples, Random& random) {
    const Playouts playouts(view);
    SearchScores scores{};
    for (int sample = 0; sample < pimcSamples; ++sample) {
        const SampledDeal deal = sampleHands(view, random);
        for (const Card card : legal) scores[static_cast<std::size_t>(card.id())] += playouts.playoutRound(deal, card);
    }
    // Cards outside `legal` stay at 0, which would pass for a very good score, so read legal cards
    // only. `pimcSamples` must be positive.
    for (double& score : scores) score /= pimcSamples;
    return scores;
}

Card pimcPick(const View& view, CardSet legal, Card heuristicBest, const Profile& profile, Random& random) {
    const SearchScores scores = pimcScores(view, legal, profile.pimcSamples, random);
    const auto average = [&](Card card) { return scores[static_cast<std::size_t>(card.id())]; };
    const Card searchBest = std::ranges::min(legal, {}, average);
    // With averages of 5.0 for the heuristic's card and 4.6 for the best, a margin of 0.5 keeps
    // the former and 0.3 gives way.
    return average(heuristicBest) - average(searchBest) <= profile.pimcMargin ? heuristicBest : searchBest;
}

}  // namespace brambek::ai
