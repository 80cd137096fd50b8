#pragma once
/// The ways in which a deck is shuffled.

#include "rules/options.h"

namespace brambek::rules {

/// One riffle: the two halves fall into each other as coins decide.
CardList riffleShuffle(const CardList& cards, Random& random);

/// The deck of deal `round`, first card first. Riffles start from `previousDeckSort`, the order in which the last
/// whole deal was played, where a table keeps it, and otherwise from the sorted deck.
CardList shuffledDeck(const Options& options, int round, Random& random, const CardList& previousDeckSort = {});

}  // namespace brambek::rules
