/*
 * Passes orders to the app store and turns the store's events into premium status, hooks and
 * events for the rest of the game. init must run first: it polls the store every frame and gives
 * it transactionCallback, through which all results come back. A purchase goes on to settlements_,
 * while the other states are dealt with and finished here. Hooks wait in sellingHooks_ under the
 * short product name, and a single one waits for a restore.
 */
#include "services/payments.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/stage.h"
#include "protocol/products.h"
#include "services/services.h"
#include "services/shop_api.h"
#include "shell/config.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"

namespace brambek {
namespace {

using protocol::findProduct;
using protocol::Goods;
using protocol::Product;
using protocol::toShortProductName;

constexpr double restoreDelayMs = 1000;

// A starter pack brings premium as well, so both kinds of goods raise the tier.
bool makesPremium(const Product& product) {
    return product.goods == Goods::premium || product.goods == Goods::starterPack;
}

}  // namespace

std::string withoutZeroFraction(std::string price) {
    constexpr std::size_t length = 3;
    const auto lastDigit = price.find_last_of("0123456789");
    // At least one character must stand before the three that may be cut, so ".00" alone comes
    // back unchanged.
    if (lastDigit == std::string::npos || lastDigit < length) return price;
    // For "$75.00" the last digit is at 5, so start is 3 and ".00" is cut, leaving "$75". In
    // "1,000" the three characters are "000", so a thousands separator does no harm.
    const std::size_t start = lastDigit + 1 - length;
    if (const std::string fraction = price.substr(start, length); fraction == ".00" || fraction == ",00") {
        price.erase(start, length);
    }
    return price;
}

Payments::Payments(Services& services, AppStore& store)
    : services_(services), store_(store), settlements_(services, store) {}

void Payments::init() {
    services_.stage.enterFrame.connect(*this, [this] { store_.poll(); });
    // The listener is in place before prices are requested, so no answer can arrive without a
    // receiver.
    store_.init(ownedBy(*this, [this](const StoreEvent& event) { transactionCallback(event); }));
    loadProducts();
    settlements_.resumeGrants();
}

std::string Payments::localPrice(std::string_view name) const {
    // Until the store has named a price, the product's own dollar price stands in for it.
    if (const auto named = localPrices_.find(name); named != localPrices_.end()) return named->second;
    const Product* product = findProduct(name);
    return product ? product->dollars() + " USD" : "";
}

void Payments::loadProducts() {
    AppStore::ProductIds ordinary;
    AppStore::ProductIds subscriptions;
    for (const Product& product : protocol::products()) {
        // On Android subscriptions are requested in a list of their own; elsewhere they go with
        // the rest. purchaseGame must divide them by the same test.
        const bool apart = product.subscription() && services_.config.isAndroid();
        (apart ? subscriptions : ordinary).push_back(product.storeID());
    }
    store_.loadProducts(ordinary, subscriptions,
                        ownedBy(*this, [this](const auto& products) { productListener(products); }));
}

void Payments::productListener(const std::vector<StoreProduct>& products) {
    for (const StoreProduct& product : products) {
        localPrices_[std::string(toShortProductName(product.productId))] = withoutZeroFraction(product.localizedPrice);
    }
    // Each delivery of prices is followed a second later by a restore, so earlier purchases return
    // without the player asking.
    services_.stage.timers.after(*this, restoreDelayMs, [this] { store_.restore(); });
}

void Payments::purchaseGame(Order order) {
    const Product* product = findProduct(order.product);
    if (!product) return logWarning("the store has no product '{}'", order.product);

    // The order is noted and its hook stored before the store is called, so that a quick result
    // finds both. A new order for the same product replaces the waiting hook, and any hook left
    // from a restore is dropped.
    settlements_.noteOrder(*product, order.amount, order.additional);
    sellingHooks_[order.product] = std::move(order.purchasePostListener);
    restoreHook_ = {};
    services_.session.suspendedByAdView = true;
    if (product->subscription() && services_.config.isAndroid()) {
        store_.purchaseSubscription(product->storeID());
    } else {
        store_.purchase(product->storeID());
    }
}

void Payments::restoreGame(Callback purchasePostListener) {
    restoreHook_ = std::move(purchasePostListener);
    services_.session.suspendedByAdView = true;
    store_.restore();
}

void Payments::transactionCallback(const StoreEvent& event) {
    using enum StoreEvent::State;
    services_.session.suspendedByAdView = false;
    // Returns before finishTransaction, since a purchase has to be settled first. Settlements
    // holds the store as well and is given the event.
    if (event.state == purchased) return processPurchaseModule(event);

    if (event.state == initialized) loadProducts();
    // The hook is taken out and discarded without a call, so it cannot answer for a later purchase
    // of the same product.
    if (event.state == failed || event.state == cancelled) takeHook(toShortProductName(event.productId));
    if (event.state == restored) processRestore(event);
    store_.finishTransaction(event);
}

void Payments::processPurchaseModule(const StoreEvent& event) {
    const std::string name(toShortProductName(event.productId));
    const Product* product = findProduct(name);
    settlements_.settle(event, [&] {
        // Premium is set before the hook runs, so the hook already sees the new tier. An order
        // placed with an empty hook ends in UnattendedPurchase, just like one whose hook was lost.
        if (product && makesPremium(*product)) setPremium(product->tier);
        if (const Callback hook = takeHook(name)) return hook();
        services_.eventDispatcher.dispatch(UnattendedPurchase{name, settlements_.additionalOf(name)});
    });
}

void Payments::processRestore(const StoreEvent& event) {
    if (const Product* product = findProduct(toShortProductName(event.productId))) {
        if (product->goods == Goods::allVisuals) purchaseVisual(services_);
        // Restoring may raise the tier but not lower it: a player at tier 2 who gets back a
        // product of tier 1 stays at 2.
        if (makesPremium(*product)) setPremium(std::max(services_.player.premiumType, product->tier));
        if (product->goods == Goods::starterPack) purchaseStarterPack(services_);
    }
    // The member is emptied before the call, so further products from the same restore find no
    // hook, and the hook may set a new one.
    if (const Callback hook = std::exchange(restoreHook_, {})) hook();
}

void Payments::setPremium(int premiumType) {
    becomePremium(services_, premiumType);
    premiumBought2(services_);
}

Callback Payments::takeHook(std::string_view name) {
    // extract removes the entry together with its hook, so a repeated event for one order cannot
    // run it twice.
    auto taken = sellingHooks_.extract(std::string(name));
    return taken ? std::move(taken.mapped()) : Callback();
}

}  // namespace brambek
