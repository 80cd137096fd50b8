/// Purchases in the app store: the prices, buying and restoring, and seeing that what was paid for arrives.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/lifetime.h"
#include "platform/app_store.h"
#include "services/settlements.h"

namespace brambek {

struct Services;

/// What a window asks of the store.
struct Order {
    /// A short product name.
    std::string product;
    /// What a pack was shown to hold. It is credited without any help from the window.
    std::int64_t amount = 0;
    /// Kept on the device, for `UnattendedPurchase`.
    std::string additional{};
    /// Called once, when this product has been bought. Wrap it in `ownedBy` if it refers to a node.
    Callback purchasePostListener{};
};

/// A product has been paid for and no hook waits for it, as when the game was killed during the payment.
struct UnattendedPurchase {
    static constexpr std::string_view name = "unattendedPurchase";
    std::string product;
    /// That of the product's latest order.
    std::string additional;
};

/// "75,00 ₽" becomes "75 ₽".
std::string withoutZeroFraction(std::string price);

class Payments : public Owner {
public:
    Payments(Services& services, AppStore& store);

    /// Starts the store and asks for the prices.
    void init();

    /// The store's price once it has named one. Empty for a name that is no product.
    std::string localPrice(std::string_view name) const;

    /// A name that is no product starts nothing. A purchase that fails or is cancelled tells nobody.
    void purchaseGame(Order order);
    /// `purchasePostListener` is called after the first product that is restored, if any is.
    void restoreGame(Callback purchasePostListener);

    /// Sees that a reward the player has been shown reaches the server, as a purchase does (`Settlements::grant`).
    void grant(const protocol::Action& credit, std::int64_t amount) { settlements_.grant(credit, amount); }

private:
    void loadProducts();
    void productListener(const std::vector<StoreProduct>& products);
    void transactionCallback(const StoreEvent& event);
    void processPurchaseModule(const StoreEvent& event);
    void processRestore(const StoreEvent& event);
    void setPremium(int premiumType);
    Callback takeHook(std::string_view name);

    Services& services_;
    AppStore& store_;
    Settlements settlements_;
    std::map<std::string, std::string, std::less<>> localPrices_;
    /// By product, so that no hook can answer for another's purchase.
    std::map<std::string, Callback, std::less<>> sellingHooks_;
    Callback restoreHook_;
};

}  // namespace brambek
