/// The offer that an account has for its first days.

#include <algorithm>

#include "protocol/actions/shop.h"
#include "protocol/products.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

constexpr std::string_view productName = "starterpack";
constexpr int offerID = 1;
constexpr std::int64_t offerSeconds = 3 * Calendar::secondsPerDay;

constexpr std::int64_t coins = 500'000;
constexpr std::int64_t crystals = 100;
constexpr int premiumDays = 7;
/// Five backs, a table and a deck.
constexpr int designs[] = {36, 37, 38, 39, 40, 34, 24};

void describeOffer(Core& core, const Account& user, Json& status) {
    const bool bought = core.store.number("SELECT count(*) FROM starter_packs WHERE user = ?", {user.id}) > 0;
    const std::int64_t left = bought ? 0 : user.registeredAt + offerSeconds - core.calendar.unixSeconds();
    status.set("sta", Json::object({{"t", std::max<std::int64_t>(left, 0)},
                                    {"c", coins},
                                    {"cr", crystals},
                                    {"p", premiumDays},
                                    {"pn", productName},
                                    {"i", offerID}}));
}

/// Once to an account, and also after the offer's end: the money has been taken by then.
void grant(Core& core, UserID id) {
    if (core.store.run("INSERT OR IGNORE INTO starter_packs VALUES (?)", {id}) == 0) return;
    core.accounts.addPremiumDays(id, premiumDays);
    core.accounts.addCoins(id, coins);
    core.accounts.addCrystals(id, crystals);
    for (const int design : designs) core.designs.grant(id, design);
}

}  // namespace

void addStarterPack(Core& core) {
    core.store.define("CREATE TABLE IF NOT EXISTS starter_packs (user INTEGER PRIMARY KEY)");

    core.statusReply.connect(core, core.bind(describeOffer));
    core.router.on(protocol::actions::purchaseStarterPack, [&core](const Call& call) {
        if (call.number("id") != offerID) return badRequest();
        grant(core, call.user.id);
        return done();
    });
    core.webProducts[std::string(productName)] = {protocol::findProduct(productName)->roubles(),
                                                  [&core](const Invoice& invoice) { grant(core, invoice.user); }};
}

}  // namespace brambek::standin
