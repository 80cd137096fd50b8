/*
 * Turns numbers into text for the player: grouped digits, short amounts with a letter, and
 * countdowns, whose words for days come from the translation.
 */
#include "toolkit/formats.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "shell/translation.h"

namespace brambek {
namespace {

struct Magnitude {
    double from;
    char letter;
};

// Largest first, because the first one that fits is taken.
constexpr std::array magnitudes{Magnitude{1e12, 'T'}, Magnitude{1e9, 'B'}, Magnitude{1e6, 'M'}, Magnitude{1e3, 'K'}};

std::string groupDigits(std::string number, std::string_view divider) {
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Goes from the right, so an insertion doesn't shift the places still to come: "1000000",
    // "1000.000", "1.000.000". A minus sign isn't counted as a digit, which keeps "-100" whole.
    for (std::size_t end = number.size(); end > firstDigit + 3; end -= 3) number.insert(end - 3, divider);
    return number;
}

}  // namespace

std::string spare_number(std::int64_t value, std::string_view divider) {
    return groupDigits(toText(value), divider);
}

std::string spare_number(double value, std::string_view divider) {
    return groupDigits(toText(std::ceil(value)), divider);
}

std::string shortCodeCaps(std::int64_t value) {
    const auto amount = static_cast<double>(value);
    for (const auto& [from, letter] : magnitudes) {
        // 1500 gives "1.5K" and 999999 gives "999.999K". Amounts below 1000, negative ones
        // included, are written out in full.
        if (amount >= from) return fmt::format("{:.14g}{}", amount / from, letter);
    }
    return toText(value);
}

std::string timeConverter(const Translation& translation, std::int64_t seconds) {
    constexpr std::int64_t hour = 3600;
    constexpr std::int64_t day = 24 * hour;
    seconds = std::max<std::int64_t>(seconds, 0);
    // Exactly one day still reads "24:00:00"; one second more becomes 1 day, as days are rounded
    // down.
    if (seconds <= day) return fmt::format("{:02}:{:02}:{:02}", seconds / hour, seconds % hour / 60, seconds % 60);

    const std::int64_t days = seconds / day;
    const char* const word = days == 1  ? "level_rewards_days1"
                             : days < 5 ? "level_rewards_days24"
                                        : "level_rewards_days5more";
    return fmt::format("{} {}", days, translation[word]);
}

}  // namespace brambek
