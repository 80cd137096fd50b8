/// The window that shows the experience gained in an online match, and celebrates a new level.
#pragma once

#include "toolkit/builder.h"

namespace brambek::rewards {

/// Opens above the scene; without a gain to show it calls `handler` at once and returns null. After a level-up the
/// window leads to the level rewards, and otherwise to `handler`, directly or through the premium window.
Group* expReceived(Game& game, Callback handler = {});

}  // namespace brambek::rewards
