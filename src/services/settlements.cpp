/*
 * Takes purchases and video rewards to the server by repeated requests until a reply settles them.
 * Both kinds go through `attempt`, which pairs a function that asks with one that judges the
 * reply. A pack's credit is kept in a setting of its transaction, and rewards in one list that
 * `resumeGrants` reads in a later run. `open_` holds the work in hand of both kinds, so that
 * nothing runs twice at once. `noteOrder` has to come before the purchase, because `creditPack`
 * and `askForGoods` read its amount and offer back.
 */
#include "services/settlements.h"

#include <algorithm>
#include <memory>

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
constexpr std::string_view openGrants = "reward_credits";

// Keyed by product, as no transaction exists when the order is noted; a second order for the
// product replaces the first.
std::string orderOf(std::string_view name) {
    return "purchase_order_" + std::string(name);
}

// Keyed by transaction, so that two purchases of the same pack keep separate credits.
std::string creditOf(const StoreEvent& transaction) {
    return "purchase_credit_" + transaction.identifier;
}

Json stored(Settings& settings, std::string_view name) {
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

const protocol::Action* creditNamed(std::string_view name) {
    using namespace protocol::actions;
    for (const protocol::Action* action : {&updateBalance, &updateCrystals, &updateExp}) {
        if (action->name == name) return action;
    }
    return nullptr;
}

}  // namespace

void Settlements::noteOrder(const Product& product, std::int64_t amount, std::string_view additional) {
    // The offer is stored too, since the session may name another one by the time the purchase is
    // settled.
    const Json order = Json::object(
        {{"amount", amount}, {"additional", additional}, {"offer", services_.session.starterPack.purchaseID}});
    services_.settings.setSettingSecured(orderOf(product.name), order.dump());
}

std::string Settlements::additionalOf(std::string_view name) const {
    return stored(services_.settings, orderOf(name))["additional"].asText().value_or("");
}

void Settlements::settle(const StoreEvent& transaction, const Callback& handOver) {
    // The identifier stays in `open_` until `finish`, so a transaction delivered again meanwhile
    // does not reach `handOver` a second time.
    if (!open_.insert(transaction.identifier).second) return;
    const Product* product = protocol::findProduct(protocol::toShortProductName(transaction.productId));
    const auto deliver = [=, this] {
        attempt([=, this] { return askForGoods(transaction, *product); },
                [=, this](const Reply& reply) { return settled(transaction, *product, reply); });
    };

    // For these goods the report is itself the request, so it goes through `attempt` and is
    // repeated until accepted. For the others it is sent once, and only the request for the goods
    // is repeated.
    if (product && isGrantedOnReport(*product)) {
        deliver();
        return handOver();
    }
    logPurchase(services_, transaction.productId, transaction.receipt);
    handOver();
    if (!product || isGift(*product)) return finish(transaction, product);
    deliver();
}

void Settlements::grant(const protocol::Action& credit, std::int64_t amount) {
    if (services_.player.userID == 0) return;
    Settings& settings = services_.settings;
    // Filled in while it is being stored, so that what is sent is exactly what was kept.
    Json grant;
    newCredit(amount, [&](const Json& fixed) {
        grant = Json::object({{"action", credit.name}, {"credit", fixed}});
        Json grants = stored(settings, openGrants);
        if (!grants.isArray()) grants = Json::array();
        grants.push(grant);
        settings.setSettingSecured(openGrants, grants.dump());
    });
    sendGrant(grant, false);
}

void Settlements::resumeGrants() {
    const Json grants = stored(services_.settings, openGrants);
    if (!grants.isArray()) return;
    for (const Json& grant : grants) sendGrant(grant, true);
}

// The waits are 2000, 4000, 8000 and 16000 ms; the next would be 32000 and is held at 30000 from
// then on. An empty request counts as a failure, so `ask` may return one until its conditions are
// met, such as a known user id.
void Settlements::attempt(std::function<Request()> ask, Landing land, double retryMs) {
    const double nextRetryMs = retryMs == 0 ? firstRetryMs : std::min(2 * retryMs, longestRetryMs);
    const auto tryLater = [=, this] {
        services_.stage.timers.after(*this, nextRetryMs, [=, this] { attempt(ask, land, nextRetryMs); });
    };
    const Request request = ask();
    if (!request) return tryLater();
    request.effect(*this, [=](const Reply& reply) {
        if (!land(reply)) tryLater();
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

// Until the server has accepted the goods the transaction stays open, and the store delivers it again at the next
// start.
bool Settlements::settled(const StoreEvent& transaction, const Product& product, const Reply& reply) {
    if (!reply.accepted()) return false;
    finish(transaction, &product);
    // The report fetches no cards, so they are fetched here; `purchaseVisual` and
    // `purchaseStarterPack` do that themselves.
    if (product.goods == Goods::visual) services_.visuals.getUserCards();
    if (product.amount > 0) getBalance(services_);
    return true;
}

Request Settlements::creditPack(const StoreEvent& transaction, const Product& product) {
    // Without a user to credit, the empty request makes `attempt` come back later.
    if (services_.player.userID == 0) return {};
    Settings& settings = services_.settings;
    // A credit from an earlier try is used again with its old time; a new one would count as a
    // second payment.
    Json credit = stored(settings, creditOf(transaction));
    if (!credit.isObject()) {
        // An amount noted with the order goes before the product's own: a noted 500 credits 500,
        // and a missing one gives 0 and falls back on `product.amount`.
        const std::int64_t ordered = stored(settings, orderOf(product.name))["amount"].asInt64().value_or(0);
        credit = newCredit(ordered > 0 ? ordered : product.amount,
                           [&](const Json& fixed) { settings.setSettingSecured(creditOf(transaction), fixed.dump()); });
    }
    using namespace protocol::actions;
    return send(product.goods == Goods::coins ? updateBalance : updateCrystals, credit);
}

// The server knows a repeated credit by its signature, so every signed value is stored before the first is sent.
Json Settlements::newCredit(std::int64_t amount, const std::function<void(const Json&)>& keep) {
    Settings& settings = services_.settings;
    // Two credits within one second would look like one.
    const std::int64_t time =
        std::max(services_.platform.clock.unixSeconds(), settings.getNumberSecured(lastCreditTime) + 1);
    // With a last time of 1000 and the clock at 1000, or set back to 990, the time here is 1001.
    const Json credit = Json::object({{"userid", services_.player.userID}, {"bet", amount}, {"ostime", time}});
    // If the credit were kept without the time, a later credit could be given the same second.
    settings.transaction([&] {
        settings.setSettingSecured(lastCreditTime, time);
        keep(credit);
    });
    return credit;
}

Request Settlements::send(const protocol::Action& action, const Json& credit) {
    protocol::Values values;
    for (const auto& [field, value] : credit.members()) values.emplace_back(field, value.asText().value_or(""));
    return services_.gateway.call(action, values);
}

void Settlements::sendGrant(const Json& grant, bool wasSent) {
    const protocol::Action* action = creditNamed(grant["action"].asText().value_or(""));
    if (!action || !grant["credit"].isObject()) return forget(grant);
    // A grant has no identifier, so its whole text serves; the time in it keeps two equal rewards
    // apart.
    if (!open_.insert(grant.dump()).second) return;

    // Shared, because `attempt` copies both functions for each retry. For a grant of an earlier
    // run it starts at 1, so the first send here makes it 2 and already counts as a repeat.
    const auto sends = std::make_shared<int>(wasSent ? 1 : 0);
    attempt(
        [=, this] {
            ++*sends;
            return send(*action, grant["credit"]);
        },
        [=, this](const Reply& reply) { return landed(grant, reply, *sends > 1); });
}

// Whatever reached the server and did not fail there is its answer, taken or refused. Anything else is sent again:
// the server counts a repeat of a credit that it took as nothing.
bool Settlements::landed(const Json& grant, const Reply& reply, bool isRepeat) {
    if (!reply.decided()) return false;
    forget(grant);
    open_.erase(grant.dump());
    // The experience is fetched as it always is; the coins only when the player may have seen the old balance since.
    if (grant["action"].asText() == protocol::actions::updateExp.name) {
        updateUserExp(services_, true);
    } else if (isRepeat) {
        getBalance(services_);
    }
    return true;
}

void Settlements::forget(const Json& grant) {
    Settings& settings = services_.settings;
    // Read afresh, since other grants may have been added while this one waited for its reply.
    const Json grants = stored(settings, openGrants);
    Json kept = Json::array();
    if (grants.isArray()) {
        for (const Json& entry : grants) {
            if (!(entry == grant)) kept.push(entry);
        }
    }
    if (kept.empty()) return settings.deleteSettingSecured(openGrants);
    settings.setSettingSecured(openGrants, kept.dump());
}

void Settlements::finish(const StoreEvent& transaction, const Product* product) {
    // The store is told first. Were the credit deleted before that and the run to end in between,
    // the transaction would be delivered again, get a credit with a new time, and be counted
    // twice.
    store_.finishTransaction(transaction);
    services_.settings.deleteSettingSecured(creditOf(transaction));
    open_.erase(transaction.identifier);
    if (!product || !product->consumable() || !services_.config.isAndroid()) return;
    services_.stage.timers.after(*this, consumeDelayMs,
                                 [this, id = transaction.productId] { store_.consumePurchase(id); });
}

}  // namespace brambek
