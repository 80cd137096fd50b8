/*
 * Fixes the winner and the stakes of each team; an ending by a leaver starts from the played-out
 * result and then adjusts the leaving team's share.
 */
#include "rules/match_end.h"

#include "rules/scoring.h"

namespace brambek::rules {

MatchEnd endPlayedOut(Team winner) {
    MatchEnd end{.winner = winner};
    end.multipliers[winner] = 2;
    return end;
}

MatchEnd endByLeaver(TableState& state, const Deal& deal, const Options& options, Seat leaver, EndStatus how) {
    const Team leaving = teamOf(leaver);
    MatchEnd end = endPlayedOut(otherTeam(leaving));
    state.matchPoints(leaving) += plainAward(deal.calculateTeamPoints(end.winner));
    // With 10 points and a target of 12, an award of 2 makes this true, and the leaver's partner
    // gets 0 stakes instead of 1.
    const bool sealed = state.matchPoints(leaving) >= options.pointsToWin;
    end.multipliers[leaving] = sealed ? 0 : 1;
    end.gameServerStatus = sealed ? EndStatus::lostAnyway : how;
    end.leaver = leaver;
    return end;
}

}  // namespace brambek::rules
