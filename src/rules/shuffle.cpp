/*
 * Builds the deck for a deal, either by one random shuffle or by seven riffle passes over an
 * earlier order. The options choose the way, and the alternating kind riffles in odd rounds.
 */
#include "rules/shuffle.h"

#include "base/random.h"

namespace brambek::rules {
namespace {

constexpr int rifflesPerShuffle = 7;

}

CardList riffleShuffle(const CardList& cards, Random& random) {
    const std::size_t middle = cards.size() / 2;
    std::size_t left = 0;
    std::size_t right = middle;
    CardList result;
    while (result.size() < cards.size()) {
        // Each half tosses its own coin, so one turn may add two cards or none. Once a half is
        // used up, the other falls without a toss.
        if (left < middle && (right == cards.size() || random.between(1, 2) == 1)) result.push_back(cards[left++]);
        if (right < cards.size() && (left == middle || random.between(1, 2) == 2)) result.push_back(cards[right++]);
    }
    return result;
}

CardList shuffledDeck(const Options& options, int round, Random& random, const CardList& previousDeckSort) {
    CardList cards = cardsOf(options.cardsAmount).list();
    const bool riffled = options.deckSortType == DeckSortType::riffles ||
                         (options.deckSortType == DeckSortType::alternating && round % 2 != 0);
    if (!riffled) {
        random.shuffle(cards);
        return cards;
    }

    // An order of another size, such as the empty default, is ignored and the sorted deck is
    // riffled.
    if (previousDeckSort.size() == cards.size()) cards = previousDeckSort;
    for (int pass = 0; pass < rifflesPerShuffle; ++pass) cards = riffleShuffle(cards, random);
    return cards;
}

}  // namespace brambek::rules
