/// Where the player stands among the six milestones of the daily cycle.
#pragma once

#include <span>

#include "services/rewards_api.h"
#include "toolkit/builder.h"

namespace brambek::rewards {

/// `at` is the middle of the bar.
void addMilestoneTrack(const Builder& into, Vec2 at, std::span<const Milestone> milestones, int day);

}  // namespace brambek::rewards
