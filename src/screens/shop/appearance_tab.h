/// The shop's tab of card backs, decks, tables and sets.
#pragma once

#include "screens/shop/shop_tab.h"

namespace brambek::shop {

/// Opens on the category `defAppTab`: "covers" when it is empty, "decks", "tables" or "sets".
void showAppearance(const Builder& into, const TabHost& host, std::string_view defAppTab);

}  // namespace brambek::shop
