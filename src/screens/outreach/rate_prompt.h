#pragma once
/// The question whether the game deserves five stars.

#include "base/lifetime.h"

namespace brambek {
struct Game;
}  // namespace brambek

namespace brambek::outreach::rateGameModule {

/// Ask `canUserLeaveReview` first. Only an answer closes the prompt; `closeHandler` runs when it has gone.
void show(Game& game, Callback closeHandler = {});

}  // namespace brambek::outreach::rateGameModule
