/// The celebrations of a chest and of premium days. Each opens above everything and removes itself.
#pragma once

#include <span>

#include "toolkit/builder.h"

namespace brambek::rewards {

/// A chest of that kind (1 to 5) opens, and the first of `itemIDs` rises out of it. Null when there is none.
Group* openLootBox(Game& game, int lootBoxType, std::span<const int> itemIDs);

Group& getPremiumAnmiation(Game& game, std::int64_t days);

}  // namespace brambek::rewards
