/*
 * Looks for a hand with exactly one trump and swaps that card with the partner's. `nextLastTrump`
 * goes through the teams in `exchangeOrder` and relies on `findLastTrump` for each; handing it the
 * team just asked moves the search on. `exchangeLastTrump` writes to the `CardTable`, so a `Deal`
 * read before the swap is out of date afterwards.
 */
#include "rules/exchange.h"

namespace brambek::rules {
namespace {

bool dealAllowsExchange(const TableState& state, const Options& options) {
    // Later deals all allow it; the first does so only offline and when no card is required for
    // the first turn.
    if (state.round != 1) return true;
    return options.venue == Venue::offline && !state.firstTurnRequiredCardID;
}

/// The seat of `team` that is the holder when both partners have a single trump.
Seat preferredHolder(Team team, const Options& options) {
    if (options.venue == Venue::offline) return team == Team::one ? Seat::one : Seat::four;
    return teamOf(options.hostSeat) == team ? options.hostSeat : nextPlayer(options.hostSeat);
}

}  // namespace

std::array<Team, 2> exchangeOrder(const Options& options) {
    const Team first = options.venue == Venue::offline ? Team::two : teamOf(options.hostSeat);
    return {first, otherTeam(first)};
}

std::optional<LastTrump> findLastTrump(const TableState& state, const Deal& deal, const Options& options, Team team) {
    if (!dealAllowsExchange(state, options)) return std::nullopt;
    // With no trump suit set, only the trump line counts.
    const auto trumpsOf = [&](Seat seat) { return deal.hands[seat] & trumps(state.suite); };
    const Seat preferred = preferredHolder(team, options);
    for (const Seat seat : {preferred, partnerOf(preferred)}) {
        // A partner whose full hand is trumps, 8 cards in the 32-card deck or 6 in the other, has
        // no plain card to give back.
        const bool partnerHasOnlyTrumps = trumpsOf(partnerOf(seat)).size() >= handSize(options.cardsAmount);
        if (trumpsOf(seat).size() == 1 && !partnerHasOnlyTrumps) return LastTrump{seat, trumpsOf(seat).front()};
    }
    return std::nullopt;
}

std::optional<LastTrump> nextLastTrump(const TableState& state, const Deal& deal, const Options& options,
                                       std::optional<Team> after) {
    const auto [first, second] = exchangeOrder(options);
    // The second team is the last to be asked; after the first, the search skips straight to the
    // second.
    if (after == second) return std::nullopt;
    if (!after) {
        if (const auto found = findLastTrump(state, deal, options, first)) return found;
    }
    return findLastTrump(state, deal, options, second);
}

bool exchangeLastTrump(const TableState& state, CardTable& cards, LastTrump lastTrump, Card returned) {
    cards.place(lastTrump.card, partnerOf(lastTrump.holder));
    cards.place(returned, lastTrump.holder);
    // If the partner gives back a trump, the holder still has a single one and the result is
    // false.
    return !isTrump(returned, state.suite);
}

}  // namespace brambek::rules
