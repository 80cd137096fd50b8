#pragma once
/// The two decks: which cards they hold, what the cards look like, and how a hand is ordered.

#include "rules/card_set.h"
#include "rules/seat.h"

#include <string>
#include <string_view>

namespace brambek::rules {

enum class Deck : std::uint8_t { cards24 = 24, cards32 = 32 };

constexpr int cardCount(Deck deck) {
    return static_cast<int>(deck);
}
constexpr int handSize(Deck deck) {
    return cardCount(deck) / seatCount;
}

/// The cards that are dealt. The kocherga stands in for the lowest club.
constexpr CardSet cardsOf(Deck deck) {
    if (deck == Deck::cards32) return allCards - plainCardsOfRank(rank::six) - Card(Suit::clubs, rank::seven);
    return allCards - plainCardsOfRank(rank::seven) - plainCardsOfRank(rank::eight) - plainCardsOfRank(rank::nine) -
           Card(Suit::clubs, rank::six);
}

/// The cards that are never dealt and serve only to show the match score.
constexpr CardSet spareCards(Deck deck) {
    return deck == Deck::cards32 ? plainCardsOfRank(rank::six) : CardSet{};
}

/// The two sixes that show a team's match points.
struct MarkerCards {
    Card back;
    Card front;
};
MarkerCards markerCards(Team team, Deck deck);

/// The suit printed on the card's face.
Suit naturalSuit(Card card);

/// The rank printed on the card's face: "6" to "10", "j", "q", "k" or "a".
std::string_view rankName(Card card, Deck deck);

/// The name of the card's face picture, such as "2-k".
std::string cardName(Card card, Deck deck);

/// The word in the picture names of a plain suit, such as "bubi".
std::string_view suitPictureWord(Suit suit);

/// The translation key of a plain suit's name.
std::string_view suitNameKey(Suit suit);

/// Left to right: the plain suits, then the trump suit, then the trump line.
CardList handOrder(CardSet hand, Suit trump);

/// The order of the first fan after an offline deal, which knows no trump.
CardList afterDealOrder(CardSet hand);

}  // namespace brambek::rules
