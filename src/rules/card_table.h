#pragma once
/// The in-memory table `cards`, which holds the whole deal of one card table.

#include "rules/deal.h"
#include "rules/deck.h"

#include <memory>
#include <span>

namespace brambek::rules {

/// The column `in_play`.
enum class InPlay : std::uint8_t { inHand, onTable, taken, notInDeck };

struct CardRow {
    Card card;
    /// The holder, or the winner of the trick once the card is taken; `none` while it is undealt.
    Seat player = Seat::none;
    InPlay inPlay = InPlay::inHand;
    /// The place in the shuffled deck, absent until the first shuffle.
    std::optional<int> sort = {};

    bool operator==(const CardRow&) const = default;
};

class CardTable {
public:
    enum class Order : std::uint8_t { byId, byIdDescending, byValue, byValueDescending };

    explicit CardTable(Deck deck = Deck::cards32);
    ~CardTable();
    CardTable(const CardTable&) = delete;
    CardTable& operator=(const CardTable&) = delete;

    /// Replaces all rows by the undealt cards of `deck` and its spare cards.
    void initCards(Deck deck);
    Deck deck() const { return deck_; }

    /// The whole table, in one query.
    Deal read() const;
    /// Every row in `sort` order; rows without one come first.
    std::vector<CardRow> rows() const;
    /// The undealt card that is dealt next.
    std::optional<Card> topCard() const;
    /// Those of `among` that `player` has in hand. Equal values are ordered by id.
    CardList searchHand(Seat player, CardSet among, Order order) const;

    /// Makes every card of the deck undealt again, keeping the order.
    void gather();
    /// Numbers the cards in the order in which they are to be dealt.
    void setOrder(std::span<const Card> order, int firstSort = 1);
    void place(Card card, Seat player, InPlay inPlay = InPlay::inHand);
    /// Writes a row of a snapshot; an absent `sort` keeps the stored one.
    void restore(const CardRow& row);

private:
    struct Database;
    std::unique_ptr<Database> database_;
    Deck deck_;
};

}  // namespace brambek::rules
