#pragma once
/// From the shuffled pile to the first lead: dealing, the trump, void deals and the first mover.

#include "rules/card_table.h"
#include "rules/options.h"
#include "rules/table_state.h"

namespace brambek::rules {

/// Starts a deal: resets the deal's variables and piles all cards up in `order`. In either deck the last card gets
/// the `sort` 36, and the spare cards come before the first.
void prepareDeal(TableState& state, CardTable& cards, std::span<const Card> order);

/// Gives the top card to `seat` and sets `state.suite` if that card fixes the trump. Nothing once the pile is empty.
std::optional<Card> dealCard(TableState& state, CardTable& cards, const Options& options, Seat seat);

/// After the last card. Away from the offline tables, a later deal that still has no trump takes the suit of the
/// earliest plain card.
void finishDealing(TableState& state, const CardTable& cards, const Options& options);

/// All of the dealing at once, round the table from `firstSeat`.
void dealAll(TableState& state, CardTable& cards, const Options& options, Seat firstSeat);

/// The first rule that is on and that a hand meets, seat by seat; nothing when the deal stands.
std::optional<RetakeType> checkForRetake(const Deal& deal, const RetakeRules& retakes);

struct Retake {
    /// For the third void deal in a row: the seat whose team it is charged to, and the team that gets the points.
    struct Penalty {
        Seat who;
        Team receiver;
    };
    std::optional<Penalty> penalty;
    /// The seat that is dealt first in the new deal.
    Seat firstSeat;
};

/// For a void deal that `drawTries` counts already. The third in a row awards two match points, but never ends the
/// match.
Retake chargeRetake(TableState& state, const Options& options);

/// Just before the new deal: after a penalty it is the next seat's.
void passDealOn(TableState& state, const Options& options, const Retake& retake);

/// Counts a void deal, charges it and passes the deal on, all at once.
Retake countRetake(TableState& state, const Options& options);

/// Lets the deal stand and gives the turn to its first mover, who in the first deal is found by a card.
void acceptDeal(TableState& state, const Deal& deal, const Options& options);

/// Whether the first mover of an accepted deal has yet to name the trump.
constexpr bool needsTrumpChoice(const TableState& state) {
    return state.round == 1 && state.suite == Suit::none;
}

}  // namespace brambek::rules
