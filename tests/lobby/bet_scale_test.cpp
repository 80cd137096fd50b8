/*
 * Checks the bet marks offered for a balance and the shortened amounts of the header, mostly at
 * the values where a result changes. Mark lists are compared as one string of short codes, so a
 * failure shows the whole scale at once.
 */
#include "screens/lobby/bet_scale.h"

#include <gtest/gtest.h>

#include "screens/common/header_bar.h"

namespace brambek::lobby {
namespace {

std::string labels(const BetMarks& marks) {
    std::string text;
    for (const std::int64_t bet : marks) text += (text.empty() ? "" : " ") + shortCode(bet);
    return text;
}

// A balance of 333'333 still ends the filter at 250k; one coin more adds 500k and drops 1k, so the
// list stays at nine marks with 500 first. The create list keeps eleven.
TEST(BetScale, MarksMoveUpWithTheBalanceButKeepTheLowestBet) {
    constexpr std::string_view lowestStakes = "500 1k 2.5k 5k 10k 25k 50k 100k 250k 500k 1m";
    const struct {
        std::int64_t balance;
        std::string_view filter;
        std::string_view create;
        std::int64_t listedUpTo;
    } cases[] = {
        {333'333, "500 1k 2.5k 5k 10k 25k 50k 100k 250k", lowestStakes, 1'000'000},
        {333'334, "500 2.5k 5k 10k 25k 50k 100k 250k 500k", lowestStakes, 1'000'000},
        {1'666'667, "500 10k 25k 50k 100k 250k 500k 1m 2.5m", lowestStakes, 2'500'000},
        {10'000'000, "500 50k 100k 250k 500k 1m 2.5m 5m 10m", "500 2.5k 5k 10k 25k 50k 100k 250k 500k 1m 2.5m",
         10'000'000},
        {INT64_MAX, "500 50m 100m 250m 500m 1b 2.5b 5b 10b", "500 10m 25m 50m 100m 250m 500m 1b 2.5b 5b 10b",
         10'000'000'000},
    };
    for (const auto& [balance, filter, create, listedUpTo] : cases) {
        EXPECT_EQ(labels(filterMarks(balance)), filter);
        EXPECT_EQ(labels(createGameMarks(balance)), create);
        EXPECT_EQ(fullScale[getDefaulSearchIndex(balance)], listedUpTo);
    }
}

// Shortening cuts instead of rounding: 1'500'000'000'000 becomes 1MM.
TEST(HeaderBar, LargeAmountsAreShortened) {
    EXPECT_EQ(coinsText(99'999'999), "99999999");
    EXPECT_EQ(coinsText(100'000'000), "100M");
    EXPECT_EQ(coinsText(999'999'999'999), "999999M");
    EXPECT_EQ(coinsText(1'500'000'000'000), "1MM");
    EXPECT_EQ(crystalsText(99'999), "99999");
    EXPECT_EQ(crystalsText(100'000), "100K");
}

}  // namespace
}  // namespace brambek::lobby
