/// What the scene of the shop is opened with.
#pragma once

#include <string>
#include <string_view>

namespace brambek {

namespace shopTab {
inline constexpr std::string_view coins = "vadudezezur";
inline constexpr std::string_view crystals = "crystals";
inline constexpr std::string_view freeCoins = "freebrambocoins";
inline constexpr std::string_view premium = "premium";
inline constexpr std::string_view appearance = "appearance";
}  // namespace shopTab

struct ShopParams {
    static constexpr std::string_view scene = "shop";

    /// One of `shopTab`. Empty for the tab that was last asked for.
    std::string tab{};
    /// The category that the appearance tab opens on.
    std::string defAppTab{};
};

}  // namespace brambek
