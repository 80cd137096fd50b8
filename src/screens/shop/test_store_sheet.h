/// The face of the desktop's test store: what it lists, and the sheet on which a purchase is decided.
#pragma once

#include <string_view>
#include <vector>

#include "platform/desktop/test_store.h"

namespace brambek {
struct Game;
}

namespace brambek::shop {

/// Every product, at its price in roubles for the country "RU" and in dollars for any other.
std::vector<TestStore::Listing> testStoreListings(std::string_view country);

void showTestStoreSheet(Game& game, TestStore& store, const TestStore::Listing& listing);

}  // namespace brambek::shop
