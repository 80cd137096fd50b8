/*
 * Turns plain ids into cards and sets, and places sets on a table; an id that is no card fails at
 * once in `value()`.
 */
#pragma once
/// Cards written by id, for tests.

#include "rules/card_table.h"

#include <ostream>

namespace brambek::rules {

inline Card card(int id) {
    return Card::fromId(id).value();
}

inline CardSet cards(std::initializer_list<int> ids) {
    CardSet set;
    for (const int id : ids) set |= card(id);
    return set;
}

// GoogleTest finds these overloads through the namespace of the cards.
inline void PrintTo(Card card, std::ostream* out) {
    *out << card.id();
}

inline void PrintTo(CardSet set, std::ostream* out) {
    for (const Card card : set) *out << card.id() << ' ';
}

inline void give(CardTable& table, Seat seat, CardSet set, InPlay inPlay = InPlay::inHand) {
    for (const Card card : set) table.place(card, seat, inPlay);
}

}  // namespace brambek::rules
