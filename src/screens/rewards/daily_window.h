/// The lobby's window of the day's rewards, which the server has granted by the time that it opens.
#pragma once

#include "services/rewards_api.h"
#include "toolkit/builder.h"

namespace brambek::rewards {

Group& dailyReward(Game& game, const DailyReward& daily);

}  // namespace brambek::rewards
