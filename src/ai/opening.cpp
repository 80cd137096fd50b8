/*
 * Settles the trump suit and the last-trump exchange by fixed comparisons over the hand alone.
 * Where a maximum is taken, the first among equals wins.
 */
#include "ai/opening.h"

#include <algorithm>
#include <utility>

namespace brambek::ai {

using namespace rules;

namespace {

// How much less willingly a card is given back than its points would say.
constexpr int keepTrump = 12;
constexpr int keepKocherga = 100;
constexpr int keepQueen = 20;
constexpr int keepSingleton = 2;

}  // namespace

Suit chooseSuite(CardSet hand) {
    return std::ranges::max(plainSuits, {}, [&](Suit suit) {
        int values = 0;
        for (const Card card : hand& cardsOf(suit)) values += card.value();
        return std::pair(countSuit(hand, suit), values);
    });
}

bool wantGiveLastTrump(CardSet hand, Suit trump) {
    const CardSet held = hand & trumps(trump);
    return !held.empty() && held.back().suite() == trump;
}

Card pickReturnCard(CardSet hand, Suit trump) {
    return std::ranges::max(hand, {}, [&](Card card) {
        if (!isTrump(card, trump)) return cardPoints(card) - (countSuit(hand, card.suite()) == 1 ? keepSingleton : 0);
        // A trump worth 4 points counts 4 - 12 = -8, so even a worthless plain singleton, at 0 - 2
        // = -2, is given before it.
        return cardPoints(card) - keepTrump - (card == KOCHERGA ? keepKocherga : card == QUEEN_TREF ? keepQueen : 0);
    });
}

}  // namespace brambek::ai
