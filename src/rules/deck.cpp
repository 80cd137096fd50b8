/*
 * Translates cards into what a player sees: printed suit and rank, picture names, translation keys
 * and the order of a fan. `cardName` joins the results of `naturalSuit` and `rankName`, and both
 * fan orders pass disjoint groups to `inGroups`. The word tables are keyed by plain suit, so
 * `none` and the trump line must not be looked up there.
 */
#include "rules/deck.h"

namespace brambek::rules {
namespace {

template <class T>
using PerPlainSuit = KeyedArray<Suit, T, plainSuits.size()>;

/// On the trump line spades rank below clubs.
constexpr std::array lineSuits{Suit::diamonds, Suit::hearts, Suit::spades, Suit::clubs};

// The groups keep the order given; inside each, cards ascend by id.
CardList inGroups(std::initializer_list<CardSet> groups) {
    CardList cards;
    for (const CardSet group : groups) {
        for (const Card card : group) cards.push_back(card);
    }
    return cards;
}

}  // namespace

MarkerCards markerCards(Team team, Deck deck) {
    if (team == Team::one) return {{Suit::diamonds, rank::six}, {Suit::hearts, rank::six}};
    // In the 24-card deck the kocherga wears the face of the six of clubs, so it takes that card's
    // place as a marker.
    return {deck == Deck::cards24 ? KOCHERGA : Card(Suit::clubs, rank::six), {Suit::spades, rank::six}};
}

Suit naturalSuit(Card card) {
    if (card == KOCHERGA) return Suit::clubs;
    if (card.suite() != TRUMP_LINE) return card.suite();
    // Jacks and queens each run through the four suits: value 4 gives index 3, clubs, and value 7
    // gives 6 % 4 = 2, spades.
    return lineSuits[static_cast<std::size_t>(card.value() - 1) % lineSuits.size()];
}

std::string_view rankName(Card card, Deck deck) {
    static constexpr std::array<std::string_view, rank::ace> plainRanks{"6", "7", "8", "9", "k", "10", "a"};
    // The kocherga shows the club that its deck leaves out, so its name is "3-7" with 32 cards and
    // "3-6" with 24.
    if (card == KOCHERGA) return deck == Deck::cards32 ? "7" : "6";
    if (card.suite() == TRUMP_LINE) return queens.contains(card) ? "q" : "j";
    return plainRanks[static_cast<std::size_t>(card.value() - 1)];
}

std::string cardName(Card card, Deck deck) {
    return std::to_string(number(naturalSuit(card))).append("-").append(rankName(card, deck));
}

std::string_view suitPictureWord(Suit suit) {
    static constexpr PerPlainSuit<std::string_view> words{{"bubi", "chervi", "kresti", "piki"}};
    return words[suit];
}

std::string_view suitNameKey(Suit suit) {
    static constexpr PerPlainSuit<std::string_view> keys{{"suit_diamonds", "suit_hearts", "suit_clubs", "suit_spades"}};
    return keys[suit];
}

CardList handOrder(CardSet hand, Suit trump) {
    // One group is enough for all trumps, because the trump line has higher ids than any plain
    // suit.
    return inGroups({hand - trumps(trump), hand & trumps(trump)});
}

CardList afterDealOrder(CardSet hand) {
    return inGroups({hand & cardsOf(TRUMP_LINE), hand & cardsOf(Suit::diamonds), hand & cardsOf(Suit::clubs),
                     hand & cardsOf(Suit::spades), hand & cardsOf(Suit::hearts)});
}

}  // namespace brambek::rules
