/// Amounts and waiting times as the player reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brambek {

class Translation;

/// `value` rounded up, with `divider` between groups of three digits: "1.000.000".
std::string spare_number(std::int64_t value, std::string_view divider = ".");
std::string spare_number(double value, std::string_view divider = ".");
inline std::string spare_number(int value, std::string_view divider = ".") {
    return spare_number(std::int64_t{value}, divider);
}

/// "999", "1.5K", "2M": the quotient is not rounded.
std::string shortCodeCaps(std::int64_t value);

/// A countdown: "01:02:03", or "3 days" when more than a day is left.
std::string timeConverter(const Translation& translation, std::int64_t seconds);

}  // namespace brambek
