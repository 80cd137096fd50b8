/// What each premium tier gives, and how it looks.
#pragma once

#include <array>
#include <string_view>

#include "base/geometry.h"

namespace brambek::shop {

// Holds the constant tables for the premium tiers: their looks, the products for each period and
// the features they give. Every array of `tierCount` entries has the same order of tiers, so one
// index picks the matching style, product and value. A new tier therefore needs an entry in each
// of these arrays, and the compiler does not report a row that is too short: its last entries are
// simply empty.
inline constexpr std::size_t tierCount = 3;

struct TierStyle {
    /// Part of the names of its pictures.
    std::string_view word;
    Color value;
    Color price;
};

inline constexpr std::array<TierStyle, tierCount> tierStyles{{
    {"prem", Color::hex(0x9EC7C7), Color::hex(0xDCFFDF)},
    {"vip", Color::hex(0xFFB527), Color::hex(0xFEE4B7)},
    {"elite", Color::hex(0xDB9EFB), Color::hex(0xFDD2FF)},
}};

struct PremiumPeriod {
    std::string_view label;
    // Purchase names by tier: index 1 in the month row is "vip30".
    std::array<std::string_view, tierCount> products;
};

// The week's names carry no number of days, so the period cannot be read from the end of every
// product name.
inline constexpr std::array<PremiumPeriod, 3> premiumInfo{{
    {"week", {"premium", "vip", "elite"}},
    {"month", {"premium30", "vip30", "elite30"}},
    {"year", {"premium365", "vip365", "elite365"}},
}};

// One row of the comparison. `description` may be empty, as it is for "xp_multiplier".
// `additional` may be left out or cut short: "high_stakes_fee" gives two texts, and the third
// tier's stays empty.
struct PremiumFeature {
    /// The values of `marks` name pictures.
    enum Kind { text, crystals, marks };

    std::string_view icon;
    std::string_view title;
    std::string_view description;
    // Tells how to read `values`: words to show, amounts of crystals, or names of pictures.
    Kind kind;
    std::array<std::string_view, tierCount> values;
    /// In small print beside the values.
    std::array<std::string_view, tierCount> additional{};
};

// Shared by the rows of kind `marks`, where each entry is a picture's name and not a text.
inline constexpr std::array<std::string_view, tierCount> everyTier{"check", "check", "check"};
// The order of the tiers matters here: the single "check" has to stand at the index of "elite".
inline constexpr std::array<std::string_view, tierCount> eliteOnly{"cross", "cross", "check"};

// clang-format off
inline constexpr PremiumFeature premiumFeatures[] = {
    {"01", "free_vadudezezur", "everyday", PremiumFeature::text, {"100K", "500K", "1.5M"}},
    {"02", "free_crystals", "everyday", PremiumFeature::crystals, {"5", "15", "40"}},
    {"03", "x2_coins", "x2_coins_desc", PremiumFeature::text, {"1M", "10M", "100M"}},
    {"06", "xp_multiplier", "", PremiumFeature::text, {"×2", "×2", "×3"}},
    {"no-ads", "no_ads", "", PremiumFeature::marks, everyTier},
    {"04", "high_stakes_fee", "high_stakes_fee_desc", PremiumFeature::text, {"4%", "2%", "0%"}, {"(2.5M+)", "(25M+)"}},
    {"05", "loss_cashback", "loss_cashback_desc", PremiumFeature::text, {"2%", "5%", "10%"}},
    {"07", "remaining_cards", "", PremiumFeature::marks, eliteOnly},
    {"nick-color", "nickname_color", "nickname_color_desc", PremiumFeature::marks, eliteOnly},
    {"bonus-to-rewards", "bonus_mileston_rewards", "", PremiumFeature::text, {"+20%", "+50%", "+100%"}},
    {"cover-of-the-week", "card_back_of_the_week", "", PremiumFeature::marks, everyTier},
    {"auto-collection", "auto_claim_video_rewards", "auto_claim_video_rewards_desc", PremiumFeature::marks, eliteOnly},
    {"anonymous", "invisible_mode", "invisible_mode_desc", PremiumFeature::marks, everyTier},
    {"tables-on-top", "online_tables_always_on_top", "online_tables_always_on_top_desc", PremiumFeature::marks, everyTier},
    {"additional-gifts", "extra_gifts", "extra_gifts_desc", PremiumFeature::marks, everyTier},
};
// clang-format on

}  // namespace brambek::shop
