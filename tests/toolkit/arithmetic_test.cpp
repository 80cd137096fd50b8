/*
 * Checks small conversions against tables of expected values: amounts, countdowns, colours and the
 * number of items in a reward flight. Only the countdown needs a game, for its translations.
 */
#include "tests/toolkit/bare_game.h"
#include "toolkit/colors.h"
#include "toolkit/flight_plan.h"
#include "toolkit/formats.h"

namespace brambek {
namespace {

TEST(Formats, Amounts) {
    EXPECT_EQ(spare_number(999), "999");
    EXPECT_EQ(spare_number(-100'000), "-100.000");
    EXPECT_EQ(spare_number(std::int64_t{5'000'000'000}, " "), "5 000 000 000");
    // Fractions are rounded up, towards positive infinity: 999.2 becomes 1000 and -1500.5 becomes
    // -1500.
    EXPECT_EQ(spare_number(999.2), "1.000");
    EXPECT_EQ(spare_number(-1500.5), "-1.500");

    const std::pair<std::int64_t, const char*> shortForms[] = {
        {999, "999"}, {1000, "1K"}, {999'999, "999.999K"}, {2'500'000, "2.5M"}, {3'000'000'000'000, "3T"}};
    for (const auto& [value, text] : shortForms) EXPECT_EQ(shortCodeCaps(value), text);
}

TEST(Formats, CountdownTurnsToDaysBeyondOne) {
    const Games games({.lang = "ru"});
    // Exactly 86,400 s still shows as a clock, and one second more switches to days. Days are cut
    // to whole ones: 431,999 s is a second short of five days and gives four. Negative time shows
    // as zero.
    const std::pair<int, const char*> cases[] = {{-5, "00:00:00"},   {3661, "01:01:01"}, {86'400, "24:00:00"},
                                                 {86'401, "1 день"}, {431'999, "4 дня"}, {432'000, "5 дней"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(timeConverter(games.game().translation, seconds), text);
}

TEST(Colors, SurviveTheWayThroughHsv) {
    // Greys and black have no hue of their own, yet must come back unchanged.
    for (const char* hex : {"ffd200", "cfa5fa", "f1e5d1", "00ff80", "ff0080", "808080", "000000"}) {
        EXPECT_EQ(rgbToHex(hsvToRgb(rgbToHsv(hexToColor(hex)))), hex);
    }
    EXPECT_EQ(hexToColor("#FFBA00"), Color::hex(0xFFBA00));
    // Malformed text gives the default colour. "-fba00" has the right length, so checking the
    // length alone would let it through.
    for (const char* bad : {"", "ffba0", "ffba0g", "-fba00"}) EXPECT_EQ(hexToColor(bad), Color{}) << bad;
}

TEST(FlightPlan, ItemsGrowWithTheLogarithmOfTheAmount) {
    using enum RewardType;
    // From 100 to 100,000 coins the count goes from 9 to 15, two more for each tenfold. More packs
    // mean fewer items: 50 crystals give 12 in one pack but 7 with three.
    const std::tuple<RewardType, int, int, int> cases[] = {
        {coins, 5, 1, 5},     {coins, 100, 1, 9},    {coins, 100'000, 1, 15}, {coins, 9'000'000, 1, 18},
        {crystals, 10, 1, 7}, {crystals, 50, 1, 12}, {coins, 1, 2, 4},        {crystals, 50, 3, 7}};
    for (const auto& [type, amount, packs, items] : cases) {
        EXPECT_EQ(getVisualCount(flightConfig(type), amount, packs), items) << amount;
    }
}

}  // namespace
}  // namespace brambek
