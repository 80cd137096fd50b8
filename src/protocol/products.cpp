/*
 * Holds the price list as one constant table and answers lookups in it. The small helpers each
 * fill in the fields that their kind of goods uses and leave the rest at zero or empty. `products`
 * and `findProduct` hand out views of the table itself, so nothing is copied or allocated. A store
 * id is cut down with `toShortProductName` before it can be found by name.
 */
#include "protocol/products.h"

#include <fmt/format.h>

#include <algorithm>

namespace brambek::protocol {
namespace {

constexpr Product coins(std::string_view name, int cents, std::int64_t amount) {
    return {name, Goods::coins, cents, amount};
}

constexpr Product crystals(std::string_view name, int cents, std::int64_t amount) {
    return {name, Goods::crystals, cents, amount};
}

// The 0 stands for `amount`. The fields are filled by position, so without it the tier would land
// in `amount` and the days in `tier`.
constexpr Product premium(std::string_view name, int cents, int tier, int days, std::string_view descriptionRu) {
    return {name, Goods::premium, cents, 0, tier, days, descriptionRu};
}

constexpr Product premiumGift(std::string_view name, int cents, int tier, int days, std::string_view descriptionRu) {
    return {name, Goods::premiumGift, cents, 0, tier, days, descriptionRu};
}

// Named fields skip `amount`, `tier` and `days`, which stay 0.
constexpr Product gift(std::string_view name, int cents, std::string_view descriptionRu, std::string_view bg) {
    return {.name = name, .goods = Goods::gift, .cents = cents, .descriptionRu = descriptionRu, .bg = bg};
}

// Names must stay unique, since a lookup stops at the first match. Prices are no key: 299 cents
// buys 2,000,000 coins in one row and 4,000,000 in another.
constexpr Product purchaseInfo[] = {
    {"all", Goods::allVisuals, 99},

    coins("vadudezezur50000", 499, 50'000),
    coins("vadudezezur250000", 2399, 250'000),
    coins("vadudezezur1000000", 7499, 1'000'000),
    coins("vadudezezur2000000", 299, 2'000'000),
    coins("vadudezezur4500000", 499, 4'500'000),
    coins("vadudezezur10000000", 999, 10'000'000),
    coins("vadudezezur40000000", 2499, 40'000'000),
    coins("vadudezezur100000000", 4999, 100'000'000),
    coins("vadudezezur4000000", 299, 4'000'000),
    coins("vadudezezur9000000", 499, 9'000'000),
    coins("vadudezezur20000000", 999, 20'000'000),
    coins("vadudezezur80000000", 2499, 80'000'000),
    coins("vadudezezur200000000", 4999, 200'000'000),

    crystals("crystals100", 99, 100),
    crystals("crystals350", 349, 350),
    crystals("crystals1000", 999, 1000),
    crystals("crystals2500", 2499, 2500),
    crystals("crystals10000", 9999, 10'000),
    crystals("crystals200", 99, 200),
    crystals("crystals700", 349, 700),
    crystals("crystals2000", 999, 2000),
    crystals("crystals5000", 2499, 5000),
    crystals("crystals20000", 9999, 20'000),

    {.name = "starterpack", .goods = Goods::starterPack, .cents = 149, .tier = 1},

    premium("premium", 99, 1, 7, "Премиум на неделю"),
    premium("premium30", 399, 1, 30, "Премиум на месяц"),
    premium("premium365", 4599, 1, 365, "Премиум на год"),
    premium("vip", 249, 2, 7, "VIP на неделю"),
    premium("vip30", 899, 2, 30, "VIP на месяц"),
    premium("vip365", 9999, 2, 365, "VIP на год"),
    premium("elite", 499, 3, 7, "Elite на неделю"),
    premium("elite30", 1799, 3, 30, "Elite на месяц"),
    premium("elite365", 19999, 3, 365, "Elite на год"),

    premiumGift("giftpremium7", 99, 1, 7, "Премиум в подарок на 7 дней"),
    premiumGift("giftpremium30", 399, 1, 30, "Премиум в подарок на 30 дней"),
    premiumGift("giftvip7", 249, 2, 7, "VIP в подарок на 7 дней"),
    premiumGift("giftvip30", 899, 2, 30, "VIP в подарок на 30 дней"),
    premiumGift("giftelite7", 499, 3, 7, "Elite в подарок на 7 дней"),
    premiumGift("giftelite30", 1799, 3, 30, "Elite в подарок на 30 дней"),

    gift("gift1", 99, "Бронзовый подарок", "bronze"),
    gift("gift2", 149, "Серебряный подарок", "silver"),
    gift("gift3", 199, "Золотой подарок", "gold"),
    gift("gift4", 249, "Платиновый подарок", "platinum"),
    gift("gift5", 349, "Изумрудный подарок", "emerald"),
    gift("gift6", 699, "Сапфировый подарок", "sapphire"),
    gift("gift7", 1299, "Рубиновый подарок", "ruby"),
    gift("gift8", 2599, "Алмазный подарок", "diamond"),

    {"visual1", Goods::visual, 99},
    {"visual2", Goods::visual, 149},
    {"visual3", Goods::visual, 199},
    {"visual4", Goods::visual, 249},
    {"visual5", Goods::visual, 349},
    {"visual6", Goods::visual, 699},
    {"visual7", Goods::visual, 1299},
    {"visual8", Goods::visual, 2599},
};

}  // namespace

std::string Product::dollars() const {
    // The cents are padded to two digits: 1299 gives "12.99", and 1205 would give "12.05" rather
    // than "12.5".
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

std::span<const Product> products() {
    return purchaseInfo;
}

const Product* findProduct(std::string_view name) {
    // A linear search that compares the whole short name, case included; an id with its package
    // prefix is not found.
    const auto found = std::ranges::find(purchaseInfo, name, &Product::name);
    // The pointer leads into the constant table, so it stays valid for the whole run and must not
    // be deleted.
    return found == std::end(purchaseInfo) ? nullptr : found;
}

std::string_view toShortProductName(std::string_view productId) {
    const auto dot = productId.rfind('.');
    // "a.b.vip30" gives "vip30", a name without a dot comes back unchanged, and a trailing dot
    // gives an empty text. The result is a view into `productId` and must not outlive its
    // characters.
    return dot == std::string_view::npos ? productId : productId.substr(dot + 1);
}

}  // namespace brambek::protocol
