/*
 * Reads and writes numbers in the plain decimal form, independent of the locale. Reading goes from
 * strict to lenient: the whole trimmed text must be a number, and integers may also be spelled as
 * whole decimals. Writing never uses an exponent.
 */
#include "base/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/strings.h"

namespace brambek {
namespace {

// Keeps `toFixed` inside the buffer: a sign, 309 digits, a point and 17 decimals make 328
// characters.
constexpr int maxDecimals = 17;
using DecimalBuffer = std::array<char, 400>;  // Holds any double written without an exponent.

template <class T>
std::optional<T> parseAll(std::string_view text) {
    text = trim(text);
    // `from_chars` refuses a leading plus, so it is removed first; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parseAll<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int64_t> exactInt64(double value) {
    constexpr double limit = 0x1p63;
    // The negated comparison also turns away NaN, for which every ordering test is false. The cast
    // below would be undefined from 2^63 upwards.
    if (!(std::abs(value) < limit) || value != std::floor(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    // Tried first because a double cannot hold every large integer, such as 9007199254740993. The
    // detour through a double then accepts "1e3" as 1000 and "5.0" as 5.
    if (const auto exact = parseAll<std::int64_t>(text)) return exact;
    const auto value = parseNumber(text);
    return value ? exactInt64(*value) : std::nullopt;
}

std::optional<int> parseInt(std::string_view text) {
    const auto value = parseInt64(text);
    if (!value || !std::in_range<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

std::string toText(double value) {
    // Zero is handled here so that negative zero does not come out as "-0".
    if (!std::isfinite(value) || value == 0) return "0";
    DecimalBuffer buffer;
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

std::string toFixed(double value, int decimals) {
    DecimalBuffer buffer;
    const auto written = std::to_chars(buffer.begin(), buffer.end(), std::isfinite(value) ? value : 0.0,
                                       std::chars_format::fixed, std::clamp(decimals, 0, maxDecimals));
    return {buffer.data(), written.ptr};
}

}  // namespace brambek
