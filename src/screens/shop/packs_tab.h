/// The shop's tabs of crystal packs and coin packs.
#pragma once

#include "screens/shop/shop_tab.h"

namespace brambek::shop {

// Each asks the server for its packs, and shows the loader until they come.
void showCrystals(const Builder& into, const TabHost& host);
void showVadudezezur(const Builder& into, const TabHost& host);

}  // namespace brambek::shop
