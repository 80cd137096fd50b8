/*
 * Checks the cards themselves, the orders a hand is shown in, the shuffles and the table that
 * stores where each card is. Shuffles run on a seeded Random, which makes equal orders meaningful,
 * and table tests compare whole deals or rows.
 */
#include "base/random.h"
#include "rules/shuffle.h"
#include "tests/rules/cards.h"

#include <gmock/gmock.h>

namespace brambek::rules {
namespace {

using testing::ElementsAre;

TEST(Deck, BothDecksHold120PointsAndNoPictureTwice) {
    for (const Deck deck : {Deck::cards24, Deck::cards32}) {
        EXPECT_EQ(cardsOf(deck).size(), cardCount(deck));
        EXPECT_EQ(cardPoints(cardsOf(deck)), 120);
        std::set<std::string> names;
        // A set refuses a name it already has, so a repeated picture fails here; the spare cards
        // are included.
        for (const Card each : cardsOf(deck) | spareCards(deck)) EXPECT_TRUE(names.insert(cardName(each, deck)).second);
    }
    // The same card shows a seven in the large deck and a six in the small one.
    EXPECT_EQ(cardName(KOCHERGA, Deck::cards32), "3-7");
    EXPECT_EQ(cardName(KOCHERGA, Deck::cards24), "3-6");
    EXPECT_EQ(cardName(card(53), Deck::cards32), "4-j");
    EXPECT_EQ(cardName(QUEEN_TREF, Deck::cards32), "3-q");
    EXPECT_EQ(cardName(card(26), Deck::cards32), "2-10");
}

TEST(Deck, OnlyRealIdsAreCards) {
    // The last id would become a valid 11 if it were cut to 32 bits, so the range must be checked
    // before narrowing.
    for (const std::int64_t id : {-11L, 0L, 7L, 10L, 18L, 49L, 50L, 60L, 61L, 11 + (1L << 32)})
        EXPECT_FALSE(Card::fromId(id)) << id;
    for (const Card each : allCards) EXPECT_EQ(Card::fromId(each.id()), each);
}

TEST(Deck, HandsAreOrderedForTheFan) {
    const CardSet hand = cards({17, 23, 25, 33, 46, 51, 59});
    // The trump suit moves up to just before the line. Without a trump the order is simply by id,
    // and straight after the deal the line comes first.
    EXPECT_THAT(handOrder(hand, Suit::hearts),
                ElementsAre(card(17), card(33), card(46), card(23), card(25), card(51), card(59)));
    EXPECT_EQ(handOrder(hand, Suit::none), hand.list());
    EXPECT_THAT(afterDealOrder(hand),
                ElementsAre(card(51), card(59), card(17), card(33), card(46), card(23), card(25)));
}

TEST(Shuffle, ARiffleKeepsTheOrderWithinEachHalf) {
    Random random(1);
    const CardList before = cards({11, 12, 13, 14, 15, 16, 17}).list();
    for (int run = 0; run < 50; ++run) {
        CardList after = riffleShuffle(before, random);
        // Separates 11 to 13 from 14 to 17 without disturbing either group, so the original order
        // returns if the riffle kept both halves in order.
        std::ranges::stable_partition(after, [](Card each) { return each < card(14); });
        EXPECT_EQ(after, before);
    }
    EXPECT_TRUE(riffleShuffle({}, random).empty());
}

TEST(Shuffle, TheAlternatingTypeRifflesOddDealsOnly) {
    const auto shuffled = [](DeckSortType type, int round, const CardList& previous = {}) {
        // Each call starts from the same seed, so two results differ only through the type, the
        // round or the previous order.
        Random random(5);
        return shuffledDeck({.deckSortType = type}, round, random, previous);
    };
    EXPECT_EQ(shuffled(DeckSortType::alternating, 1), shuffled(DeckSortType::riffles, 1));
    EXPECT_EQ(shuffled(DeckSortType::alternating, 2), shuffled(DeckSortType::fisherYates, 2));
    const CardList previous = shuffled(DeckSortType::fisherYates, 1);
    EXPECT_THAT(previous, testing::UnorderedElementsAreArray(cardsOf(Deck::cards32).list()));
    EXPECT_NE(shuffled(DeckSortType::riffles, 1, previous), shuffled(DeckSortType::riffles, 1));
}

TEST(CardTable, TheSixesOfTheLargeDeckStayOutOfEveryDeal) {
    CardTable table(Deck::cards32);
    give(table, Seat::two, cards({17, 59}), InPlay::taken);
    table.gather();
    // The large deck has 36 rows, yet a gathered table offers 32 cards, so the four spare ones
    // never count as undealt.
    EXPECT_EQ(table.read(), (Deal{.undealt = cardsOf(Deck::cards32)}));
    EXPECT_EQ(table.rows().size(), 36U);
    table.initCards(Deck::cards24);
    EXPECT_EQ(table.rows().size(), 24U);
}

TEST(CardTable, ASnapshotRowWithoutAPositionKeepsTheStoredOne) {
    CardTable table(Deck::cards24);
    table.restore({card(17), Seat::one, InPlay::inHand, 9});
    // This row gives no position, so the 9 from the row before must survive while seat and place
    // change.
    table.restore({card(17), Seat::three, InPlay::onTable});
    EXPECT_EQ(table.rows().back(), (CardRow{card(17), Seat::three, InPlay::onTable, 9}));
}

}  // namespace
}  // namespace brambek::rules
