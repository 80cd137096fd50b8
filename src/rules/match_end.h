#pragma once
/// How an online match ended, and how many stakes each seat receives for it.

#include "rules/deal.h"
#include "rules/options.h"
#include "rules/table_state.h"

namespace brambek::rules {

/// The numbers are those of the result reports.
enum class EndStatus : std::uint8_t {
    playedOut = 2,
    left,
    timedOut,
    /// A player left or timed out, and their team had lost anyway.
    lostAnyway
};

constexpr int number(EndStatus status) {
    return static_cast<int>(status);
}

struct MatchEnd {
    Team winner = Team::one;
    EndStatus gameServerStatus = EndStatus::playedOut;
    /// The stakes that each member of a team receives: 0, 1 or 2.
    PerTeam<int> multipliers = {};
    /// The player who left or timed out, who receives nothing whatever the team's multiplier.
    Seat leaver = Seat::none;

    constexpr int stakesOf(Seat seat) const { return seat == leaver ? 0 : multipliers[teamOf(seat)]; }
    constexpr int playerStatus(Seat seat) const { return seat == leaver ? number(gameServerStatus) : 0; }
};

MatchEnd endPlayedOut(Team winner);

/// Ends the match because `leaver` left or timed out, first booking a provisional award for the deal in progress
/// against that team. An unknown leaver (`none`) counts as one of team two.
MatchEnd endByLeaver(TableState& state, const Deal& deal, const Options& options, Seat leaver, EndStatus how);

/// Above this bet the house takes a fee and premium does not double the winnings.
inline constexpr std::int64_t highStakes = 1'000'000;

/// What one stake is worth as far as a table knows; the server's figures replace it.
constexpr double stakeValue(std::int64_t bet) {
    return static_cast<double>(bet) * (bet > highStakes ? 0.95 : 1.0);
}

}  // namespace brambek::rules
