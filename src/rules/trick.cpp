/*
 * Runs a trick from the check of a card to the collecting of the full table. playCard moves the
 * turn and the trick's place forward together and returns true when the trick is full;
 * collectTrick must then run before the next lead, as it gives the cards away and resets the turn.
 */
#include "rules/trick.h"

namespace brambek::rules {

CardSet legalCards(const TableState& state, CardSet hand, Seat seat) {
    if (state.turnStep != 1) return legalFollow(hand, state.turnSuite, state.suite);
    // A required card binds only the leader; if the hand lacks it, the result is empty and nothing
    // can be played.
    if (state.firstTurnRequiredCardID) return hand & *state.firstTurnRequiredCardID;
    return legalLead(hand, state.suite, seat, state.firstPlayerMove);
}

bool canPlay(const TableState& state, const Deal& deal, Card card) {
    const Seat seat = state.whatPlayerIsMakingTurn;
    // A full trick leaves the turn with the fourth player, so the seat's played cards must be
    // empty to stop it from playing twice.
    return seat != Seat::none && deal.played[seat].empty() && legalCards(state, deal.hands[seat], seat).contains(card);
}

Seat getTrickLeader(const TableState& state, const Deal& deal) {
    const std::optional<Card> card = winningCard(deal.onTable(), state.turnSuite, state.suite);
    return card ? deal.playerOf(*card) : Seat::none;
}

std::optional<Team> kochergaVSQueenOnTable(const Deal& deal) {
    if (!deal.onTable().containsAll({KOCHERGA, QUEEN_TREF})) return std::nullopt;
    const Team kochergaTeam = teamOf(deal.playerOf(KOCHERGA));
    if (kochergaTeam == teamOf(deal.playerOf(QUEEN_TREF))) return std::nullopt;
    return kochergaTeam;
}

bool playCard(TableState& state, CardTable& cards, Card card) {
    cards.place(card, state.whatPlayerIsMakingTurn, InPlay::onTable);
    // The first card played lifts the requirement, so later leads follow the ordinary rule.
    state.firstTurnRequiredCardID.reset();
    if (state.turnStep == 1) {
        state.turnSuite = card.suite();
        state.turnValue = card.value();
    }
    if (state.turnStep == seatCount) return true;
    ++state.turnStep;
    state.whatPlayerIsMakingTurn = nextPlayer(state.whatPlayerIsMakingTurn);
    return false;
}

Seat collectTrick(TableState& state, CardTable& cards) {
    // This copy is taken before any card moves, so the winner is judged and the loop runs on the
    // full trick.
    const Deal deal = cards.read();
    // Only a snapshot that contradicts itself has a trick without a winner; the cards must still go somewhere.
    const Seat leader = getTrickLeader(state, deal);
    const Seat winner = leader == Seat::none ? Seat::one : leader;
    for (const Card card : deal.onTable()) cards.place(card, winner, InPlay::taken);
    state.startTrick(winner);
    return winner;
}

}  // namespace brambek::rules
