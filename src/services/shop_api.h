#pragma once
/// The requests behind the shops, and the server's record of what was bought in the app store.
/// A listener is called only with a reply that could be read.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/gateway.h"

namespace brambek {

struct Services;
struct StarterPack;

/// A pack of coins or of crystals.
struct ShopPack {
    std::int64_t amount = 0;
    bool discounted = false;
    std::string purchaseName;
};
/// It gets nothing for a reply that is no list, or has a pack that is incomplete or no product of the store.
using ShopPacksListener = std::function<void(const std::optional<std::vector<ShopPack>>&)>;
Request getShopData(Services& services, const Owner& owner, ShopPacksListener listener);
Request getShopDataCrystals(Services& services, const Owner& owner, ShopPacksListener listener);

/// The numbers are sent.
enum class AppearanceCategory { decks = 1, covers, tables, sets };

/// Rewards that come with a promo code for a game, this one or another.
struct Bundle {
    std::string app;
    std::string title;
    int premiumDays = 0;
    std::int64_t coins = 0;
    std::string code;
    std::string androidLink;
    std::string iosLink;
};

struct AppearanceItem {
    int id = 0;  ///< For a single visual, that visual's.
    /// The prices; 0 where it is not sold for that.
    std::int64_t coins = 0;
    std::int64_t crystals = 0;
    /// The store product, when it is sold for money.
    std::string purchaseName;
    bool premiumOnly = false;
    bool isNew = false;
    /// What a set or a bundle holds.
    std::vector<int> visuals;
    std::optional<Bundle> bundle;
};

struct AppearanceShop {
    AppearanceCategory category = AppearanceCategory::covers;
    std::vector<AppearanceItem> items;
};
/// The listener gets nothing for an object that lacks the category or the items.
Request getAppearanceShopData(Services& services, AppearanceCategory category, const Owner& owner,
                              std::function<void(const std::optional<AppearanceShop>&)> listener);

/// Buys with coins or crystals.
Request purchaseFromAppearanceShop(Services& services, int itemID, const Owner& owner,
                                   std::function<void(bool bought)> listener);

// These record a purchase, and then fetch what it has changed.
Request purchaseVisual(Services& services);
/// `offer` is by default the one that the server last named.
Request purchaseStarterPack(Services& services, std::optional<std::int64_t> offer = {});
Request premiumBought2(Services& services);

Request logPurchase(Services& services, std::string_view productId, std::string_view receipt);

/// Gives the player that tier on this device, in the place of any other, and dispatches `UpdatePremium`.
void becomePremium(Services& services, int premiumType);

/// What the invoice of a web payment for the pack is to carry.
std::string starterPackAdditional(const StarterPack& offer);

struct StorePrice {
    std::string productName;  ///< With the application's prefix.
    double roubles = 0;
};
Request getPurchasesDict(Services& services, std::string_view app, const Owner& owner,
                         std::function<void(const std::vector<StorePrice>&)> listener);

}  // namespace brambek
