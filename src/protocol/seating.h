#pragma once
/// The players' fixed seats, and how they look from one player's chair.

#include "rules/seat.h"

namespace brambek::protocol {

/// A position in the table's list of players. Messages speak only of these; a screen's seats are `rules::Seat`.
enum class GlobalSeat : std::uint8_t { none, one, two, three, four };

inline constexpr std::array allGlobalSeats{GlobalSeat::one, GlobalSeat::two, GlobalSeat::three, GlobalSeat::four};

constexpr int number(GlobalSeat seat) {
    return static_cast<int>(seat);
}

template <class T>
using PerGlobalSeat = rules::KeyedArray<GlobalSeat, T, rules::seatCount>;

/// The match points of global seats 1 and 3, then those of 2 and 4.
using GlobalPoints = std::array<int, 2>;

/// The table server looks at the table from global seat 1, where both kinds of seat have the same numbers.
class Seating {
public:
    constexpr explicit Seating(GlobalSeat myGlobalID = GlobalSeat::one) : myGlobalID_(myGlobalID) {
        assert(myGlobalID != GlobalSeat::none);
    }

    constexpr GlobalSeat myGlobalID() const { return myGlobalID_; }

    constexpr rules::Seat globalToLocalPlayer(GlobalSeat seat) const {
        if (seat == GlobalSeat::none) return rules::Seat::none;
        return seatAfter(rules::Seat::one, number(seat) - number(myGlobalID_) + rules::seatCount);
    }

    constexpr GlobalSeat localToGlobalPlayer(rules::Seat seat) const {
        if (seat == rules::Seat::none) return GlobalSeat::none;
        return static_cast<GlobalSeat>(seatAfter(seat, number(myGlobalID_) - 1));
    }

    /// The team of global seats 1 and 3.
    constexpr rules::Team hostTeam() const { return teamOf(globalToLocalPlayer(GlobalSeat::one)); }

private:
    GlobalSeat myGlobalID_;
};

}  // namespace brambek::protocol
