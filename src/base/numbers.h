#pragma once
/// Numbers to and from text, the same in every locale.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brambek {

/// A finite decimal such as "12", " -1.5 " or "2e3". Anything else, "12px" and "nan" included, gives nothing.
std::optional<double> parseNumber(std::string_view text);

/// As `parseNumber`, but the value must be whole ("12.0" is) and fit the type.
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<int> parseInt(std::string_view text);

/// `value` as an integer, if it is whole and fits.
std::optional<std::int64_t> exactInt64(double value);

/// The shortest plain decimal that reads back as `value`: "12", "6.7", never an exponent. Not finite gives "0".
std::string toText(double value);

template <std::integral T>
requires(!std::same_as<T, bool>) std::string toText(T value) {
    return std::to_string(value);
}

/// `value` with exactly `decimals` digits after the point.
std::string toFixed(double value, int decimals);

}  // namespace brambek
