#pragma once
/// The four seats of a table and the two teams they form.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace brambek {
class Random;
}

namespace brambek::rules {

/// A chair as one table sees it. On a screen, seat one is the user's and play passes left, top, right.
enum class Seat : std::uint8_t { none, one, two, three, four };

/// Team one is seats one and three.
enum class Team : std::uint8_t { one = 1, two };

inline constexpr int seatCount = 4;
inline constexpr std::array allSeats{Seat::one, Seat::two, Seat::three, Seat::four};
inline constexpr std::array bothTeams{Team::one, Team::two};

constexpr int number(Seat seat) {
    return static_cast<int>(seat);
}
constexpr int number(Team team) {
    return static_cast<int>(team);
}

/// The seat that plays `steps` turns after `seat`.
constexpr Seat seatAfter(Seat seat, int steps) {
    assert(seat != Seat::none && steps >= 0);
    return static_cast<Seat>((number(seat) - 1 + steps) % seatCount + 1);
}

constexpr Seat nextPlayer(Seat seat) {
    return seatAfter(seat, 1);
}
constexpr Seat partnerOf(Seat seat) {
    return seatAfter(seat, 2);
}
constexpr Team teamOf(Seat seat) {
    return seat == Seat::one || seat == Seat::three ? Team::one : Team::two;
}
constexpr bool isSameTeam(Seat a, Seat b) {
    return teamOf(a) == teamOf(b);
}
constexpr Team otherTeam(Team team) {
    return team == Team::one ? Team::two : Team::one;
}

constexpr std::array<Seat, 2> seatsOf(Team team) {
    return team == Team::one ? std::array{Seat::one, Seat::three} : std::array{Seat::two, Seat::four};
}

/// A computer seat of `team` at the offline table.
Seat randomBotFromTeam(Team team, Random& random);

/// One value for each of the enumerators that `Key` numbers from 1.
template <class Key, class T, std::size_t Size>
struct KeyedArray {
    std::array<T, Size> values{};

    constexpr T& operator[](Key key) { return values[index(key)]; }
    constexpr const T& operator[](Key key) const { return values[index(key)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const KeyedArray&) const = default;

private:
    static constexpr std::size_t index(Key key) {
        const std::size_t position = static_cast<std::size_t>(key) - 1;
        assert(position < Size);
        return position;
    }
};

template <class T>
using PerSeat = KeyedArray<Seat, T, seatCount>;

template <class T>
using PerTeam = KeyedArray<Team, T, 2>;

}  // namespace brambek::rules
