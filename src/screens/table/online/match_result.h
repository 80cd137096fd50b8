#pragma once
/// The end of an online match: the player's statistics, the results screen, the experience, and the way to the menu.

#include "base/lifetime.h"
#include "protocol/online_match.h"
#include "screens/rewards/match_results.h"
#include "screens/table/view/vocabulary.h"

namespace brambek {
class View;
}

namespace brambek::table {

/// The columns of the results screen.
inline constexpr std::array resultsOrder{Seat::one, Seat::three, Seat::two, Seat::four};

/// What each seat receives as far as the table knows. The results screen asks the server for the true figures.
rewards::GameData resultOf(const protocol::OnlineMatch& match, const rules::MatchEnd& end,
                           const protocol::TableID& battleID);

/// Counts the match, and shows its results in `layer` until the coins have been counted out.
void showMatchResult(View& layer, rewards::GameData result, const protocol::TableID& battleID, Callback onCountedOut);

/// Books the match, which was played for `bet`, and shows its results in `layer`. Once for a match.
void handOffResult(View& layer, rewards::GameData result, std::int64_t bet);

}  // namespace brambek::table
