#pragma once
/// A table at which computer players play single deals against each other.

#include "ai/opening.h"
#include "base/random.h"
#include "rules/dealing.h"
#include "rules/scoring.h"
#include "rules/shuffle.h"
#include "rules/trick.h"

#include <gtest/gtest.h>

namespace brambek::ai {

struct SelfPlay {
    explicit SelfPlay(rules::Deck deck) : options{.cardsAmount = deck}, cards(deck) {}

    /// The same seed gives the same deal; every other one is the first of its match.
    void deal(int seed) {
        Random random(static_cast<std::uint64_t>(seed));
        state = {.round = 1 + seed % 2, .firstPlayerMove = random.pick(rules::allSeats)};
        options.firstTurnCard = rules::toFirstTurnCard(random.between(1, 2));
        prepareDeal(state, cards, shuffledDeck(options, state.round, random));
        dealAll(state, cards, options, state.firstPlayerMove);
        acceptDeal(state, cards.read(), options);
        if (needsTrumpChoice(state)) state.suite = chooseSuite(cards.read().hands[state.firstPlayerMove]);
    }

    /// Plays the deal out with the cards that `choose()` names, checking each.
    template <class Choose>
    rules::DealScore play(Choose choose) {
        for (int played = 0; played < cardCount(options.cardsAmount); ++played) {
            const rules::Card card = choose().value();
            EXPECT_TRUE(canPlay(state, cards.read(), card)) << card.id();
            if (!playCard(state, cards, card)) continue;
            if (const auto team = kochergaVSQueenOnTable(cards.read())) return scoreKocherga(state, *team, options);
            collectTrick(state, cards);
        }
        const rules::Deal deal = cards.read();
        EXPECT_EQ(cardPoints(deal.takenBy(rules::Team::one)) + cardPoints(deal.takenBy(rules::Team::two)), 120);
        return scoreDeal(state, deal, options);
    }

    rules::Options options;
    rules::CardTable cards;
    rules::TableState state;
};

inline constexpr std::array bothDecks{rules::Deck::cards24, rules::Deck::cards32};

}  // namespace brambek::ai
