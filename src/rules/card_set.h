/*
 * Packs sets of cards into a 64-bit word, so that union, intersection, difference and membership
 * become single word operations. A shift by a card's id always fits, because ids stay below
 * `Card::idLimit`, which is 60. Loops go through an iterator that works on its own copy of the
 * word, so changing the set inside a loop does not disturb that loop. The suit masks, trump sets
 * and point sums further down are built from these operations.
 */
#pragma once
/// A set of cards in one machine word. It iterates in ascending id order: by suit, then by value.

#include "rules/card.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <initializer_list>

namespace brambek::rules {

class CardSet {
public:
    // Holds the cards still to be visited as bits; the end is reached when none are left, which is
    // why a default iterator serves as `end()`.
    class Iterator {
    public:
        using value_type = Card;
        using difference_type = std::ptrdiff_t;

        constexpr Iterator() = default;
        constexpr explicit Iterator(std::uint64_t rest) : rest_(rest) {}
        // Must not be used at the end: with no bit set the count is 64, which is no card's id.
        constexpr Card operator*() const { return Card::withId(std::countr_zero(rest_)); }
        constexpr Iterator& operator++() {
            // Subtracting 1 clears the lowest set bit and sets the zeros below it, so the AND
            // drops just that bit: 0b10100 becomes 0b10000.
            rest_ &= rest_ - 1;
            return *this;
        }
        constexpr Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        std::uint64_t rest_ = 0;
    };

    constexpr CardSet() = default;
    // Implicit on purpose of use: a single card can stand wherever a set is expected, as in `hand
    // - card` or `set |= card`.
    constexpr CardSet(Card card) : bits_(std::uint64_t{1} << card.id()) {}
    constexpr CardSet(std::initializer_list<Card> cards) {
        for (const Card card : cards) *this |= card;
    }

    /// Bit n stands for the card with id n.
    static constexpr CardSet withBits(std::uint64_t bits) {
        CardSet set;
        set.bits_ = bits;
        return set;
    }
    constexpr std::uint64_t bits() const { return bits_; }

    constexpr bool empty() const { return bits_ == 0; }
    constexpr int size() const { return std::popcount(bits_); }
    constexpr bool contains(Card card) const { return (bits_ >> card.id() & 1) != 0; }
    // Nothing may be left over once this set is taken away, so the empty set is contained in every
    // set.
    constexpr bool containsAll(CardSet cards) const { return (cards - *this).empty(); }

    /// The card with the lowest id.
    constexpr Card front() const {
        assert(!empty());
        return *begin();
    }
    /// The card with the highest id.
    constexpr Card back() const {
        assert(!empty());
        // Bit 63 less the leading zeros is the highest set bit: if the highest id is 11, there are
        // 52 leading zeros and 63 - 52 = 11.
        return Card::withId(63 - std::countl_zero(bits_));
    }

    constexpr Iterator begin() const { return Iterator(bits_); }
    constexpr Iterator end() const { return {}; }

    CardList list() const {
        CardList cards;
        for (const Card card : *this) cards.push_back(card);
        return cards;
    }

    friend constexpr CardSet operator|(CardSet a, CardSet b) { return withBits(a.bits_ | b.bits_); }
    friend constexpr CardSet operator&(CardSet a, CardSet b) { return withBits(a.bits_ & b.bits_); }
    friend constexpr CardSet operator-(CardSet a, CardSet b) { return withBits(a.bits_ & ~b.bits_); }
    constexpr CardSet& operator|=(CardSet other) { return *this = *this | other; }
    constexpr CardSet& operator-=(CardSet other) { return *this = *this - other; }
    constexpr bool operator==(const CardSet&) const = default;

private:
    std::uint64_t bits_ = 0;
};

/// Every card of a suit, whatever the deck; nothing for `none`.
constexpr CardSet cardsOf(Suit suit) {
    // Bit 0 is clear in both masks because values start at 1; plain suits run to 7 and the trump
    // line to 9.
    constexpr std::uint64_t plainValues = 0b0'1111'1110;
    constexpr std::uint64_t lineValues = 0b11'1111'1110;
    // Without this, `none` would shift by 0 and yield the ids 1 to 7, which belong to no card.
    if (suit == Suit::none) return {};
    // The product is taken before the shift, so hearts, number 2, fill the bits 21 to 27.
    return CardSet::withBits((suit == TRUMP_LINE ? lineValues : plainValues) << number(suit) * 10);
}

/// The four plain cards of one value.
constexpr CardSet plainCardsOfRank(int value) {
    return {{Suit::diamonds, value}, {Suit::hearts, value}, {Suit::clubs, value}, {Suit::spades, value}};
}

constexpr CardSet trumps(Suit trump) {
    return cardsOf(trump) | cardsOf(TRUMP_LINE);
}

inline constexpr CardSet queens{{TRUMP_LINE, 5}, {TRUMP_LINE, 6}, {TRUMP_LINE, 7}, QUEEN_TREF};
// These are 37 cards, more than either deck deals; a deck is made by subtracting from them.
inline constexpr CardSet allCards = cardsOf(Suit::diamonds) | cardsOf(Suit::hearts) | cardsOf(Suit::clubs) |
                                    cardsOf(Suit::spades) | cardsOf(TRUMP_LINE);

constexpr int countSuit(CardSet cards, Suit suit) {
    return (cards & cardsOf(suit)).size();
}

constexpr int cardPoints(CardSet cards) {
    int points = 0;
    // Picks the overload for a single card, an exact match that wins over the conversion to a set,
    // so this does not call itself.
    for (const Card card : cards) points += cardPoints(card);
    return points;
}

}  // namespace brambek::rules
