/*
 * Answers two events for as long as the lobby owns the handlers: a due daily reward opens its
 * window with the parameters it brought, and a season check opens at most one of two notices.
 */
#include "screens/rewards/lobby_notices.h"

#include "screens/rewards/daily_window.h"
#include "screens/rewards/season_notices.h"
#include "services/server_events.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"

namespace brambek::rewards {

void showDueRewards(Game& game, const Owner& lobby) {
    game.eventDispatcher.on<ShowDailyReward>(lobby,
                                             [&game](const ShowDailyReward& due) { dailyReward(game, due.allParams); });
    game.eventDispatcher.on<CheckForNewSeason>(lobby, [&game] {
        const Settings& settings = game.settings;
        // The new season's notice is considered only when `s_r_s` is 0.
        if (settings.getNumber("s_r_s") != 0) {
            showSeasonRewards(game);
        } else if (settings.getNumber("last_season") != settings.getNumber("current_season")) {
            newSeasonStarted(game);
        }
    });
}

}  // namespace brambek::rewards
