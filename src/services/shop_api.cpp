/*
 * Builds the gateway calls for the shops and turns their JSON replies into typed records. What a
 * screen wants to know goes to `listen` with the screen's owner, while refreshes of the player's
 * cards, balance and status go to `effect` with the gateway as owner, so they do not hang on the
 * screen. A call whose precondition fails returns an empty `Request` and sends nothing;
 * `Settlements::attempt` takes that as a reason to try again later.
 */
#include "services/shop_api.h"

#include "base/strings.h"
#include "protocol/actions/shop.h"
#include "protocol/products.h"
#include "services/reply_reading.h"
#include "services/server_api.h"
#include "services/services.h"
#include "services/visuals.h"
#include "shell/account_events.h"
#include "shell/config.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

/// The appearance shop has a version of its own.
constexpr int appearanceShopVersion = 2;

std::optional<ShopPack> readPack(const Json& pack) {
    const auto amount = readAmount(pack["c"]);
    const std::string product = textOrEmpty(pack["p"]);
    // The discount flag must be present even when it is off, so a row without it is refused, not
    // read as full price.
    if (!amount || !pack.has("d") || !protocol::findProduct(product)) return std::nullopt;
    return ShopPack{*amount, isOne(pack["d"]), product};
}

Request askForPacks(Services& services, const protocol::Action& action, const Owner& owner,
                    ShopPacksListener listener) {
    return services.gateway.call(action).listen(owner, [listener = std::move(listener)](const Reply& reply) {
        const Json list = reply.json();
        // A reply without JSON never reaches the listener, whereas JSON that is no proper list
        // reaches it as nothing.
        if (list.isNull() || !listener) return;
        const auto packs = readList(list, readPack);
        // One bad row spoils the list: if only 4 packs come out of 5 rows, the listener gets
        // nothing and not a shorter shop.
        listener(packs && packs->size() == list.size() ? packs : std::nullopt);
    });
}

Bundle readBundle(const Json& item) {
    return {
        .app = textOrEmpty(item["app"]),
        .title = textOrEmpty(item["ti"]),
        .premiumDays = item["pre_d"].asInt().value_or(0),
        .coins = amountOrZero(item["co"]),
        .code = textOrEmpty(item["code"]),
        .androidLink = textOrEmpty(item["al"]),
        .iosLink = textOrEmpty(item["il"]),
    };
}

// Only the id is required; other fields fall back on zero, empty or false. For `n` and `app` the
// presence of the key decides, whatever its value.
std::optional<AppearanceItem> readAppearanceItem(const Json& item) {
    const auto id = readID(item["id"]);
    if (!id) return std::nullopt;
    return AppearanceItem{
        .id = *id,
        .coins = amountOrZero(item["p"]),
        .crystals = amountOrZero(item["c"]),
        .purchaseName = textOrEmpty(item["pur"]),
        .premiumOnly = isOne(item["pre"]),
        .isNew = item.has("n"),
        .visuals = readList(item["itms"], readID).value_or(std::vector<int>()),
        .bundle = item.has("app") ? std::optional(readBundle(item)) : std::nullopt,
    };
}

std::optional<AppearanceShop> readAppearanceShop(const Json& json) {
    auto items = readList(json["it"], readAppearanceItem);
    if (!json.has("t") || !items) return std::nullopt;
    // A `t` of 2 gives covers. One that is present but not a number from 1 to 3, such as 4 or 7,
    // gives sets.
    const auto single = json["t"].asInt(1, 3);
    return AppearanceShop{single ? static_cast<AppearanceCategory>(*single) : AppearanceCategory::sets,
                          std::move(*items)};
}

std::optional<std::vector<StorePrice>> readStorePrices(const Json& json) {
    return readList(json, [](const Json& row) -> std::optional<StorePrice> {
        const auto name = row["n"].asText();
        const auto roubles = row["p"].asNumber();
        // A row needs both a name and a numeric price; there is no default, as a price of 0 would
        // mislead.
        return name && roubles ? std::optional(StorePrice{*name, *roubles}) : std::nullopt;
    });
}

}  // namespace

Request getShopData(Services& services, const Owner& owner, ShopPacksListener listener) {
    return askForPacks(services, actions::getShopData, owner, std::move(listener));
}

Request getShopDataCrystals(Services& services, const Owner& owner, ShopPacksListener listener) {
    return askForPacks(services, actions::getShopDataCrystals, owner, std::move(listener));
}

Request getAppearanceShopData(Services& services, AppearanceCategory category, const Owner& owner,
                              std::function<void(const std::optional<AppearanceShop>&)> listener) {
    const protocol::Values values{{"type", static_cast<int>(category)},
                                  {"system", services.config.isAndroid() ? "android" : "ios"},
                                  {"ver", appearanceShopVersion}};
    return services.gateway.call(actions::getAppearanceShopData, values)
        .listen(owner, [listener = std::move(listener)](const Reply& reply) {
            if (const Json json = reply.json(); json.isObject()) listener(readAppearanceShop(json));
        });
}

Request purchaseFromAppearanceShop(Services& services, int itemID, const Owner& owner,
                                   std::function<void(bool bought)> listener) {
    // An id of 0 is the default of an item that was never filled in, so nothing is bought with it.
    if (itemID == 0) return {};
    return services.gateway.call(actions::purchaseFromAppearanceShop, {{"id", itemID}})
        .effect(services.gateway,
                [&services](const Reply& reply) {
                    // The cards are fetched even if the screen that asked has gone, because the
                    // gateway owns this effect.
                    if (reply.body == "1") services.visuals.getUserCards();
                })
        .listen(owner, [listener = std::move(listener)](const Reply& reply) {
            // Any number is an answer, and only 1 means bought. A reply that is no number leaves
            // the listener uncalled.
            if (reply.number() && listener) listener(reply.body == "1");
        });
}

// The new cards are fetched here, so `Settlements::settled` has no need to do it for these goods.
Request purchaseVisual(Services& services) {
    return services.gateway.call(actions::purchaseVisual).effect(services.gateway, [&services](const Reply& reply) {
        if (reply.succeeded()) services.visuals.getUserCards();
    });
}

Request purchaseStarterPack(Services& services, std::optional<std::int64_t> offer) {
    // A settled purchase passes the offer noted with its order; the session's current one only
    // stands in when none was noted.
    if (!offer) offer = services.session.starterPack.purchaseID;
    if (!offer) return {};
    return services.gateway.call(actions::purchaseStarterPack, {{"id", *offer}})
        .effect(services.gateway, [&services](const Reply& reply) {
            if (!reply.succeeded()) return;
            getBalance(services);
            updateUserStatus(services);
            services.visuals.getUserCards();
        });
}

Request premiumBought2(Services& services) {
    // Sends the tier the player has at this moment, so it has to be set before the call, as
    // `becomePremium` does.
    const int premiumType = services.player.premiumType;
    return premiumType == 0 ? Request() : services.gateway.call(actions::premiumBought2, {{"id", premiumType}});
}

Request logPurchase(Services& services, std::string_view productId, std::string_view receipt) {
    if (productId.empty() || receipt.empty()) return {};
    // Every line break becomes CRLF. Reducing CRLF to LF first matters: otherwise the second step
    // would turn an existing `\r\n` into `\r\r\n`.
    const std::string withCrLf = replaceAll(replaceAll(receipt, "\r\n", "\n"), "\n", "\r\n");
    return services.gateway.call(actions::logPurchase,
                                 {{"id", services.player.userID}, {"purchase", productId}, {"receipt", withCrLf}});
}

void becomePremium(Services& services, int premiumType) {
    // Both fields are set before the event goes out, so its handlers see the new tier.
    services.player.isPremium = true;
    services.player.premiumType = premiumType;
    services.eventDispatcher.dispatch(UpdatePremium{});
}

std::string starterPackAdditional(const StarterPack& offer) {
    return Json::object({{"id", offer.purchaseID}}).dump();
}

Request getPurchasesDict(Services& services, std::string_view app, const Owner& owner,
                         std::function<void(const std::vector<StorePrice>&)> listener) {
    if (app.empty()) return {};
    return services.gateway.call(actions::getPurchasesDict, {{"game", app}})
        .listen(owner, whenDecoded(readStorePrices, std::move(listener)));
}

}  // namespace brambek
