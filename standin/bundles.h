#pragma once
/// This game's own bundle: the shop shows it, a banner points at it, and its promo code gives it.

#include <array>
#include <cstdint>
#include <string_view>

namespace brambek::standin {

struct Bundle {
    int id;
    std::string_view title;
    std::string_view code;
    int premiumDays;
    std::int64_t coins;
    std::array<int, 4> designs;
};

inline constexpr Bundle ownBundle{201, "Brambek", "FEAST", 3, 50'000, {30, 25, 28, 33}};

}  // namespace brambek::standin
