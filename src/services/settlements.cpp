#include "services/settlements.h"

#include <algorithm>

#include "engine/stage.h"
#include "platform/clock.h"
#include "protocol/actions/account.h"
#include "protocol/products.h"
#include "services/server_api.h"
#include "services/services.h"
#include "services/shop_api.h"
#include "services/visuals.h"
#include "shell/config.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace brambek {
namespace {

using protocol::Goods;
using protocol::Product;

constexpr double firstRetryMs = 2000;
constexpr double longestRetryMs = 30'000;
constexpr double consumeDelayMs = 1000;

// The names of secured settings.
constexpr std::string_view lastCreditTime = "purchase_credit_time";

std::string orderOf(std::string_view name) {
    return "purchase_order_" + std::string(name);
}

std::string creditOf(const StoreEvent& transaction) {
    return "purchase_credit_" + transaction.identifier;
}

Json stored(Settings& settings, const std::string& name) {
    return Json::decode(settings.getSettingSecured(name).value_or(""));
}

/// The server learns of these from the purchase report alone.
bool isGrantedOnReport(const Product& product) {
    return product.goods == Goods::visual || product.goods == Goods::premium;
}

/// The gift window's own queue takes these to the server.
bool isGift(const Product& product) {
    return product.goods == Goods::gift || product.goods == Goods::premiumGift;
}

}  // namespace

void Settlements::noteOrder(const Product& product, std::int64_t amount, std::string_view additional) {
    const Json order = Json::object(
        {{"amount", amount}, {"additional", additional}, {"offer", services_.session.starterPack.purchaseID}});
    services_.settings.setSettingSecured(orderOf(product.name), order.dump());
}

std::string Settlements::additionalOf(std::string_view name) const {
    return stored(services_.settings, orderOf(name))["additional"].asText().value_or("");
}

void Settlements::settle(const StoreEvent& transaction, const Callback& handOver) {
    if (!open_.insert(transaction.identifier).second) return;
    const Product* product = protocol::findProduct(protocol::toShortProductName(transaction.productId));

    if (product && isGrantedOnReport(*product)) {
        attempt(transaction, *product, firstRetryMs);
        return handOver();
    }
    logPurchase(services_, transaction.productId, transaction.receipt);
    handOver();
    if (!product || isGift(*product)) return finish(transaction, product);
    attempt(transaction, *product, firstRetryMs);
}

void Settlements::attempt(const StoreEvent& transaction, const Product& product, double retryMs) {
    const auto tryLater = [=, this, &product] {
        services_.stage.timers.after(*this, retryMs, [=, this, &product] {
            attempt(transaction, product, std::min(2 * retryMs, longestRetryMs));
        });
    };
    const Request request = askForGoods(transaction, product);
    if (!request) return tryLater();

    request.effect(*this, [=, this, &product](const Reply& reply) {
        if (!reply.succeeded()) return tryLater();
        finish(transaction, &product);
        if (product.goods == Goods::visual) services_.visuals.getUserCards();
        if (product.amount > 0) getBalance(services_);
    });
}

Request Settlements::askForGoods(const StoreEvent& transaction, const Product& product) {
    if (isGrantedOnReport(product)) return logPurchase(services_, transaction.productId, transaction.receipt);
    if (product.goods == Goods::allVisuals) return purchaseVisual(services_);
    if (product.goods == Goods::starterPack) {
        return purchaseStarterPack(services_, stored(services_.settings, orderOf(product.name))["offer"].asInt64());
    }
    return creditPack(transaction, product);
}

// The server knows a repeated credit by its signature, so every signed value is stored before the first is sent.
Request Settlements::creditPack(const StoreEvent& transaction, const Product& product) {
    if (services_.player.userID == 0) return {};
    Settings& settings = services_.settings;
    Json credit = stored(settings, creditOf(transaction));
    if (!credit.isObject()) {
        const std::int64_t ordered = stored(settings, orderOf(product.name))["amount"].asInt64().value_or(0);
        // Two packs credited within one second would look like one.
        const std::int64_t time =
            std::max(services_.platform.clock.unixSeconds(), settings.getNumberSecured(lastCreditTime) + 1);
        credit = Json::object(
            {{"userid", services_.player.userID}, {"bet", ordered > 0 ? ordered : product.amount}, {"ostime", time}});
        settings.transaction([&] {
            settings.setSettingSecured(lastCreditTime, time);
            settings.setSettingSecured(creditOf(transaction), credit.dump());
        });
    }

    protocol::Values values;
    for (const auto& [field, value] : credit.members()) values.emplace_back(field, value.asText().value_or(""));
    using namespace protocol::actions;
    return services_.gateway.call(product.goods == Goods::coins ? updateBalance : updateCrystals, values);
}

void Settlements::finish(const StoreEvent& transaction, const Product* product) {
    store_.finishTransaction(transaction);
    services_.settings.deleteSettingSecured(creditOf(transaction));
    open_.erase(transaction.identifier);
    if (!product || !product->consumable() || !services_.config.isAndroid()) return;
    services_.stage.timers.after(*this, consumeDelayMs,
                                 [this, id = transaction.productId] { store_.consumePurchase(id); });
}

}  // namespace brambek
