#pragma once
/// Guessing at the hidden hands: the unseen cards dealt at random, in keeping with the known voids.

#include "ai/view.h"

namespace brambek::ai {

struct SampledDeal {
    rules::PerSeat<rules::CardSet> hands;
    /// By card id: numbers that ascend through each hand in the order it was dealt. Ties in a playout follow them.
    std::array<std::uint8_t, rules::Card::idLimit> order{};
};

/// The viewer keeps its real hand, in id order. After eight tries the deal stands even if it breaks a known void.
SampledDeal sampleHands(const View& view, Random& random);

}  // namespace brambek::ai
