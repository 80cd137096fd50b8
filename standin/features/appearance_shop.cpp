/// The designs on sale: for coins, for crystals, and one item for each of the store's "visual" products.

#include <algorithm>

#include "protocol/actions/shop.h"
#include "standin/bundles.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

// These numbers are the `type` of a shop request and the `t` of its reply, so their order must
// stay. Counting from 1 leaves 0 for a request without a type.
enum Category { decks = 1, covers, tables, sets };

// An item in the table below has one kind of price: coins, crystals or a store product. The
// purchase code relies on this when it chooses what to charge.
struct Item {
    Category category;
    int id;
    std::int64_t coins = 0;
    std::int64_t crystals = 0;
    std::string_view product{};
    bool premiumOnly = false;
    bool isNew = false;
    /// Of a set. Any other item is the design with its id.
    std::vector<int> contents{};

    // The id of a set, such as 101, names no design, so ownership and grants must go through this
    // list and not through `id`.
    std::vector<int> designs() const { return category == sets ? contents : std::vector{id}; }
};

// Ids must be unique across all categories, because a purchase looks an item up by its id alone.
// Product names must be unique too, since the first match is the one delivered.
const Item items[] = {
    {.category = covers, .id = 30, .coins = 8000},
    {.category = covers, .id = 28, .crystals = 60, .isNew = true},
    {.category = covers, .id = 29, .product = "visual1"},
    {.category = covers, .id = 31, .product = "visual2", .isNew = true},

    {.category = decks, .id = 24, .coins = 250'000},
    {.category = decks, .id = 25, .crystals = 150, .premiumOnly = true},
    {.category = decks, .id = 26, .product = "visual3"},
    {.category = decks, .id = 27, .product = "visual5", .isNew = true},

    {.category = tables, .id = 34, .coins = 120'000},
    {.category = tables, .id = 33, .crystals = 200, .premiumOnly = true},
    {.category = tables, .id = 32, .product = "visual4"},
    {.category = tables, .id = 35, .product = "visual6"},

    {.category = sets, .id = 101, .product = "visual7", .contents = {26, 29, 31}},
    {.category = sets, .id = 102, .product = "visual8", .contents = {27, 25, 26}},
    {.category = sets, .id = 103, .crystals = 500, .contents = {24, 28, 30}},
};

// A set of which the player lacks even one design does not count as owned, so it stays on sale at
// its full price.
bool ownsAll(Core& core, UserID user, const Item& item) {
    return std::ranges::all_of(item.designs(), [&](int design) { return core.designs.owns(user, design); });
}

// Designs that the player already has are passed over by `Designs::grant`, so a set that is partly
// owned adds just the rest. No menu notice is asked for.
void grant(Core& core, UserID user, const Item& item) {
    for (const int design : item.designs()) core.designs.grant(user, design);
}

Json wireForm(const Item& item) {
    Json row =
        Json::object({{"id", item.id}, {"p", item.coins}, {"c", item.crystals}, {"pre", item.premiumOnly ? 1 : 0}});
    // The optional keys are left out when they do not apply. Item 28 becomes id 28, p 0, c 60, pre
    // 0 and n 1, without `pur` or `itms`.
    if (!item.product.empty()) row.set("pur", item.product);
    if (item.isNew) row.set("n", 1);
    if (item.category == sets) row.set("itms", Json::arrayOf(item.contents));
    return row;
}

// Both prices are 0 because the bundle cannot be bought by its id: it is not among `items`, so a
// purchase of 201 is answered with 0.
Json wireForm(const Bundle& bundle) {
    return Json::object({{"id", bundle.id},
                         {"p", 0},
                         {"c", 0},
                         {"app", protocol::appID},
                         {"ti", bundle.title},
                         {"pre_d", bundle.premiumDays},
                         {"co", bundle.coins},
                         {"itms", Json::arrayOf(bundle.designs)},
                         {"code", bundle.code}});
}

Response getAppearanceShopData(Core& core, const Call& call) {
    const std::int64_t category = call.number("type").value_or(0);
    if (category < decks || category > sets) return badRequest();
    Json list = Json::array();
    // The bundle leads the sets whether or not its designs are owned, unlike the items below,
    // which disappear once the player has everything in them.
    if (category == sets) list.push(wireForm(ownBundle));
    for (const Item& item : items) {
        if (item.category == category && !ownsAll(core, call.user.id, item)) list.push(wireForm(item));
    }
    return jsonReply(Json::object({{"t", category}, {"it", list}}));
}

Response purchaseFromAppearanceShop(Core& core, const Call& call) {
    const UserID user = call.user.id;
    const auto item = std::ranges::find(items, call.number("id").value_or(0), &Item::id);
    // A missing id reads as 0, which no item has. Items with a store product are refused here,
    // since they are delivered through `storePurchase`, and the ownership check stops a player
    // from paying for nothing.
    if (item == std::end(items) || !item->product.empty() || ownsAll(core, user, *item)) return numberReply(0);
    if (item->premiumOnly && call.user.premiumType == 0) return numberReply(0);

    // Payment comes before the grant, and a failed payment changes nothing. With 59 crystals, item
    // 28 at 60 would leave -1, so the player keeps the 59, gets no design and receives 0.
    const bool paid = item->crystals > 0 ? core.accounts.addCrystals(user, -item->crystals)
                                         : core.accounts.addCoins(user, -item->coins);
    if (paid) grant(core, user, *item);
    return numberReply(paid ? 1 : 0);
}

Response purchaseVisual(Core& core, const Call& call) {
    for (const Json& design : core.designs.downloadable()) core.designs.grant(call.user.id, *design["i"].asInt64());
    return done();
}

}  // namespace

void addAppearanceShop(Core& core) {
    core.router.on(actions::getAppearanceShopData, core.bind(getAppearanceShopData));
    core.router.on(actions::purchaseFromAppearanceShop, core.bind(purchaseFromAppearanceShop));
    core.router.on(actions::purchaseVisual, core.bind(purchaseVisual));
    core.storePurchase.connect(core, [&core](UserID user, std::string_view product) {
        // A product that no item carries is passed over without an error, as the signal reports
        // every first purchase and not just those of this shop.
        if (const auto item = std::ranges::find(items, product, &Item::product); item != std::end(items)) {
            grant(core, user, *item);
        }
    });
}

}  // namespace brambek::standin
