#pragma once
/// The order in which cards reach the table. A host that riffles picks the deck up as the last whole deal left it.

#include <utility>

#include "screens/table/view/vocabulary.h"

namespace brambek::table {

struct PlayOrder {
    CardList currentDeckSort;
    CardList previousDeckSort;

    /// A deal that was cut short, or of which this game has missed a card, leaves the earlier record in place.
    void closeDeal(Deck deck) {
        CardList played = std::exchange(currentDeckSort, {});
        CardSet cards;
        for (const Card card : played) cards |= card;
        if (cards == cardsOf(deck) && std::ssize(played) == cards.size()) previousDeckSort = std::move(played);
    }
};

}  // namespace brambek::table
