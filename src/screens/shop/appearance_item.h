/// How the shop shows one card back, deck, table or set.
#pragma once

#include "services/shop_api.h"
#include "toolkit/button.h"

namespace brambek::shop {

/// Draws the item around the origin of `place`, and returns its price button.
Button& addAppearanceItem(View& place, const AppearanceItem& item, AppearanceCategory category, Callback onPress);

}  // namespace brambek::shop
