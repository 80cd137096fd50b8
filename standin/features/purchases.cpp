/// The packs on offer, the record of store purchases, and the premium subscriptions.

#include <algorithm>

#include "protocol/actions/shop.h"
#include "protocol/products.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;
using protocol::Goods;
using protocol::Product;

constexpr int highestTier = 3;
// premiumBought2 grants this term when it has to assume a subscription, and
// dropAssumedSubscription takes the same term back, so both must go by this one value.
constexpr int shortestSubscriptionDays = 7;

// `product` must be a name that findProduct knows, because listPacks uses the result without a
// test. `doubled` is only passed on to the game as `d` and does not change the amount.
struct Pack {
    std::string_view product;
    bool doubled = false;
};
using Packs = std::array<Pack, 5>;

// Packs holds exactly five. A shorter list would still compile, and the entries left over would
// have an empty product name for listPacks to look up.
constexpr Packs coinPacks{{{"vadudezezur2000000"},
                           {"vadudezezur4500000"},
                           {"vadudezezur20000000", true},
                           {"vadudezezur40000000"},
                           {"vadudezezur200000000", true}}};
constexpr Packs crystalPacks{
    {{"crystals100"}, {"crystals700", true}, {"crystals1000"}, {"crystals2500"}, {"crystals20000", true}}};

// addPurchases binds the first argument, so one function serves both the coin and the crystal
// shop.
Response listPacks(const Packs& packs, const Call&) {
    Json list = Json::array();
    for (const Pack& pack : packs) {
        list.push(Json::object(
            {{"c", protocol::findProduct(pack.product)->amount}, {"d", pack.doubled ? 1 : 0}, {"p", pack.product}}));
    }
    return jsonReply(list);
}

Response getPurchasesDict(const Call&) {
    Json list = Json::array();
    for (const Product& product : protocol::products()) {
        list.push(Json::object({{"n", product.storeID()}, {"p", product.roubles()}}));
    }
    return jsonReply(list);
}

std::int64_t inDays(const Core& core, int days) {
    return core.calendar.unixSeconds() + days * Calendar::secondsPerDay;
}

// A receipt is stored once for each account, so this counts distinct purchases and not reports of
// them.
std::int64_t purchaseCount(Core& core, const Account& user) {
    return core.store.number("SELECT count(*) FROM purchases WHERE user = ?", {user.id});
}

/// Makes `tier` the account's until then, or for longer if it has that tier for longer already.
void applyTier(Core& core, const Account& user, int tier, std::int64_t until) {
    // An account on tier 1 until day 30 keeps day 30 when tier 1 until day 7 is applied. Tier 2
    // until day 7 replaces both the tier and the end, even though that is sooner.
    core.accounts.setPremium(user.id, tier, user.premiumType == tier ? std::max(until, user.premiumUntil) : until);
}

void subscribe(Core& core, const Account& user, int tier, int days) {
    // The row is what lets premiumBought2 bring the tier back later; the account itself is changed
    // by the next call.
    core.store.run("INSERT INTO subscriptions VALUES (?, ?, ?)", {user.id, tier, inDays(core, days)});
    applyTier(core, user, tier, inDays(core, days));
}

/// The tier that comes with a starter pack may be reported ahead of the pack, and is then mistaken for a restored one.
void dropAssumedSubscription(Core& core, const Account& user) {
    constexpr std::int64_t justNowSeconds = 60;
    // An assumed subscription made under a minute ago ends later than this minus 60 seconds. Made
    // at second 0, it ends at 604800. A pack logged at second 20 compares with 604760 and removes
    // it; one logged at second 90 compares with 604830 and leaves it.
    const std::int64_t end = inDays(core, shortestSubscriptionDays);
    const bool isFirstPurchase = purchaseCount(core, user) == 1;
    // The purchase being logged is in the table already, so the first one counts as 1. The
    // deletion runs only in that case.
    if (!isFirstPurchase || core.store.run("DELETE FROM subscriptions WHERE user = ? AND tier = 1 AND until > ?",
                                           {user.id, end - justNowSeconds}) == 0) {
        return;
    }
    // Exactly the assumed days are taken off, so premium time the account got from elsewhere
    // remains.
    core.accounts.setPremium(user.id, user.premiumType,
                             user.premiumUntil - shortestSubscriptionDays * Calendar::secondsPerDay);
}

/// Packs are credited by the game's own request, and never here.
Response logPurchase(Core& core, const Call& call) {
    const auto user = core.accounts.find(call.number("id").value_or(0));
    const std::string productId = call.text("purchase");
    // The store's product id is cut to the short name first, as products are looked up by that.
    const Product* product = protocol::findProduct(protocol::toShortProductName(productId));
    if (!user || !product || call.text("receipt").empty()) return badRequest();

    // A receipt the account has already reported adds no row, and the call ends as done without a
    // second subscription or signal.
    const int added = core.store.run("INSERT OR IGNORE INTO purchases VALUES (?, ?, ?)",
                                     {user->id, call.text("receipt"), product->name});
    if (added == 0) return done();
    if (product->subscription()) subscribe(core, *user, product->tier, product->days);
    // This has to follow the insert above, since it recognises a first purchase by a count of 1.
    if (product->goods == Goods::starterPack) dropAssumedSubscription(core, *user);
    core.storePurchase.emit(user->id, product->name);
    return done();
}

/// It comes at every start, so it only brings back what a recorded subscription has left.
Response premiumBought2(Core& core, const Call& call) {
    const Account& user = call.user;
    const std::int64_t tier = call.number("id").value_or(0);
    // A missing `id` has become 0 and is refused here. The check also bounds the tier to 1 to 3,
    // so the later casts to int lose nothing.
    if (tier < 1 || tier > highestTier) return badRequest();
    // An account that already has this tier or a higher one needs nothing restored.
    if (tier <= user.premiumType) return done();

    // Of several subscriptions to the tier, the one that ends last counts.
    const std::int64_t until =
        core.store.number("SELECT max(until) FROM subscriptions WHERE user = ? AND tier = ?", {user.id, tier});
    if (until > core.calendar.unixSeconds()) {
        applyTier(core, user, static_cast<int>(tier), until);
    } else if (user.premiumUntil == 0 && purchaseCount(core, user) == 0) {
        // A subscription restored to an account that never had one: its end is not known here.
        subscribe(core, user, static_cast<int>(tier), shortestSubscriptionDays);
    }
    return done();
}

// Called from pay() once for each paid invoice, with the product bound in addPurchases.
void deliver(Core& core, const Product& product, const Invoice& invoice) {
    if (product.goods == Goods::coins) core.accounts.addCoins(invoice.user, product.amount);
    if (product.goods == Goods::crystals) core.accounts.addCrystals(invoice.user, product.amount);
    if (product.goods != Goods::premium) return;
    const Account user = *core.accounts.find(invoice.user);
    // The same tier is extended from its present end, another one starts now. With 10 days of tier
    // 2 left, 30 more days of tier 2 make 40, while 30 days of tier 3 replace what was left. No
    // row goes into `subscriptions`, so premiumBought2 has nothing to restore from this.
    const std::int64_t from = user.premiumType == product.tier ? user.premiumUntil : core.calendar.unixSeconds();
    core.accounts.setPremium(user.id, product.tier, from + product.days * Calendar::secondsPerDay);
}

}  // namespace

void addPurchases(Core& core) {
    core.store.define(R"(
        CREATE TABLE IF NOT EXISTS purchases (user INTEGER, receipt TEXT, product TEXT, PRIMARY KEY (user, receipt));
        CREATE TABLE IF NOT EXISTS subscriptions (user INTEGER, tier INTEGER, until INTEGER))");

    core.router.on(actions::getShopData, std::bind_front(listPacks, coinPacks));
    core.router.on(actions::getShopDataCrystals, std::bind_front(listPacks, crystalPacks));
    core.router.on(actions::getPurchasesDict, getPurchasesDict);
    core.router.on(actions::logPurchase, core.bind(logPurchase));
    core.router.on(actions::premiumBought2, core.bind(premiumBought2));

    for (const Product& product : protocol::products()) {
        // A product with neither an amount nor a subscription cannot be bought on the web page.
        if (product.amount == 0 && !product.subscription()) continue;
        // The key is what the game sends as `game_name` and what an invoice stores, so it has to
        // stay the same between the order and the payment.
        core.webProducts[std::string(product.name)] = {product.roubles(), core.bind(deliver, product)};
    }
}

}  // namespace brambek::standin
