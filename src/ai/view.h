#pragma once
/// A deal as one seat sees and remembers it. Scores and search get nothing else, so they cannot see another hand.

#include "ai/voids.h"
#include "rules/deal.h"
#include "rules/table_state.h"

namespace brambek::ai {

struct View {
    rules::Seat player = rules::Seat::one;
    rules::Suit trump = rules::Suit::none;
    /// `none` when the seat leads.
    rules::Suit turnSuite = rules::Suit::none;
    /// The deal's first mover.
    rules::Seat firstPlayer = rules::Seat::one;

    rules::CardSet hand;
    rules::CardSet table;
    rules::PerSeat<rules::CardSet> played;
    /// The taken cards that the seat remembers, in all and by the team that took them.
    rules::CardSet gone;
    rules::PerTeam<rules::CardSet> goneTo;
    /// The other hands, and the taken cards that the seat has forgotten.
    rules::CardSet unseen;
    /// Blank for a level that does not keep track of voids.
    VoidRecords voids;

    constexpr bool isOut(rules::Card card) const { return (gone | table).contains(card); }

    /// The seat whose card on the table this is; `none` when it does not lie there.
    constexpr rules::Seat playerOf(rules::Card card) const {
        for (const rules::Seat seat : rules::allSeats) {
            if (played[seat].contains(card)) return seat;
        }
        return rules::Seat::none;
    }

    /// Whether `seat` plays to this trick after this one.
    constexpr bool playsLater(rules::Seat seat) const { return seat != player && played[seat].empty(); }
};

/// Whether a taken card has slipped the mind. It depends only on the seed, so it holds for a whole deal.
bool forgotten(rules::Card card, int memorySeed, double forgetChance);

/// The view of the seat to move, without void records.
View snapshot(const rules::TableState& state, const rules::Deal& deal, int memorySeed = 0, double forgetChance = 0);

/// Notes every seat whose card on the table does not follow the lead.
void rememberVoids(const View& view, VoidRecords& records);

}  // namespace brambek::ai
