#pragma once
/// Playing a trick: which cards are legal, who wins, and the kocherga's capture of the queen of clubs.

#include "rules/card_table.h"
#include "rules/table_state.h"

namespace brambek::rules {

/// The first mover's team leads what it likes; the other team leads a trump only when it has nothing else.
constexpr CardSet legalLead(CardSet hand, Suit trump, Seat player, Seat firstPlayer) {
    const CardSet plain = hand - trumps(trump);
    return isSameTeam(player, firstPlayer) || plain.empty() ? hand : plain;
}

/// The cards that count as following a lead of `turnSuite`.
constexpr CardSet followingCards(Suit turnSuite, Suit trump) {
    return isTrumpTurn(turnSuite, trump) ? trumps(trump) : cardsOf(turnSuite);
}

/// There is no duty to trump or to overtake.
constexpr CardSet legalFollow(CardSet hand, Suit turnSuite, Suit trump) {
    const CardSet following = hand & followingCards(turnSuite, trump);
    return following.empty() ? hand : following;
}

/// The cards of `hand` that `seat` may play at this point of the trick. Whose turn it is plays no part.
CardSet legalCards(const TableState& state, CardSet hand, Seat seat);

/// Whether the seat to move may play `card` now.
bool canPlay(const TableState& state, const Deal& deal, Card card);

/// The card that wins among those on the table so far.
constexpr std::optional<Card> winningCard(CardSet table, Suit turnSuite, Suit trump) {
    // Ids ascend with strength within a suit, and the trump line has the highest ids of all.
    for (const CardSet contenders : {table & trumps(trump), table & cardsOf(turnSuite)}) {
        if (!contenders.empty()) return contenders.back();
    }
    return std::nullopt;
}

/// The seat of that card; `none` for an empty table.
Seat getTrickLeader(const TableState& state, const Deal& deal);

/// The kocherga's team, when it lies on the table together with the other team's queen of clubs. In a full trick
/// that ends the deal.
std::optional<Team> kochergaVSQueenOnTable(const Deal& deal);

/// Plays a card of the seat to move and passes the turn on. True for a trick's fourth card, which passes nothing.
bool playCard(TableState& state, CardTable& cards, Card card);

/// Gives the full trick and the next lead to the trick's winner, and returns that seat.
Seat collectTrick(TableState& state, CardTable& cards);

}  // namespace brambek::rules
