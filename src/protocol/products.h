/// Everything that is sold for money, as the game, the app store and the server know it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace brambek::protocol {

inline constexpr std::string_view packagePrefix = "com.tarnwick.brambek.";

enum class Goods { allVisuals, coins, crystals, starterPack, premium, premiumGift, gift, visual };

struct Product {
    /// The short name. The store's id has the package prefix before it.
    std::string_view name;
    Goods goods;
    /// In US cents, for as long as the store has named no price.
    int cents;
    /// What a pack of coins or crystals usually holds.
    std::int64_t amount = 0;
    /// The premium tier that it gives, and for how long.
    int tier = 0;
    int days = 0;
    std::string_view descriptionRu{};
    /// A paid gift's background is "gift-bg-" and this.
    std::string_view bg{};

    constexpr bool subscription() const { return goods == Goods::premium; }
    constexpr bool consumable() const { return goods != Goods::premium && goods != Goods::allVisuals; }
    /// What the test store and the stand-in ask in Russia.
    constexpr int roubles() const { return (cents + 1) * 9 / 10; }
    std::string storeID() const { return std::string(packagePrefix).append(name); }
    /// "4.99".
    std::string dollars() const;
};

std::span<const Product> products();
/// By short name; null for any other text.
const Product* findProduct(std::string_view name);

/// What follows the last dot of a store product id.
std::string_view toShortProductName(std::string_view productId);

}  // namespace brambek::protocol
