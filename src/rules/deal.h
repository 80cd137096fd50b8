#pragma once
/// Where every card of a deal is at one moment: the value that the rules work on.

#include "rules/card_set.h"
#include "rules/seat.h"

namespace brambek::rules {

struct Deal {
    CardSet undealt;
    PerSeat<CardSet> hands;
    /// Each seat's card in the current trick.
    PerSeat<CardSet> played;
    /// The cards of the tricks that each seat has won.
    PerSeat<CardSet> taken;

    constexpr CardSet inHands() const { return all(hands); }
    constexpr CardSet onTable() const { return all(played); }
    constexpr CardSet allTaken() const { return all(taken); }

    constexpr CardSet takenBy(Team team) const { return taken[seatsOf(team)[0]] | taken[seatsOf(team)[1]]; }
    constexpr int tricksOf(Team team) const { return takenBy(team).size() / seatCount; }

    /// What the seat holds, has played to this trick or has taken.
    constexpr CardSet cardsOf(Seat seat) const { return hands[seat] | played[seat] | taken[seat]; }

    /// The seat that holds, has played or has taken the card; `none` for an undealt one.
    constexpr Seat playerOf(Card card) const {
        for (const Seat seat : allSeats) {
            if (cardsOf(seat).contains(card)) return seat;
        }
        return Seat::none;
    }

    /// The card points of all the team's cards, wherever they lie.
    constexpr int calculateTeamPoints(Team team) const {
        return cardPoints(cardsOf(seatsOf(team)[0]) | cardsOf(seatsOf(team)[1]));
    }

    constexpr int trickPoints() const { return cardPoints(onTable()); }
    constexpr bool isLastTrick() const { return (inHands() | onTable() | undealt).size() <= seatCount; }

    constexpr bool operator==(const Deal&) const = default;

private:
    static constexpr CardSet all(const PerSeat<CardSet>& sets) {
        return sets[Seat::one] | sets[Seat::two] | sets[Seat::three] | sets[Seat::four];
    }
};

}  // namespace brambek::rules
