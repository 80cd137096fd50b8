/*
 * Plain conversions without state between hexadecimal text, `Color` and `Hsv`.
 */
#include "toolkit/colors.h"

#include <fmt/core.h>

#include <charconv>

namespace brambek {

Color hexToColor(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    std::uint32_t rgb = 0;
    const char* const end = hex.data() + hex.size();
    // Parsing stops at the first character that is no digit, so "12x456" ends early and is
    // refused.
    if (hex.size() != 6 || std::from_chars(hex.data(), end, rgb, 16).ptr != end) return {};
    return Color::hex(rgb);
}

std::string rgbToHex(Color color) {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

Color hsvToRgb(Hsv hsv) {
    const auto channel = [&](float firstSextant) {
        // Gives each channel's distance round the colour wheel. For pure green, hue 1/3, red gets
        // sextant 1 and falls to 0, while green gets 5, is clamped to 0 and stays full.
        const float sextant = std::fmod(firstSextant + hsv.hue * 6, 6.0f);
        return hsv.value * (1 - hsv.saturation * std::clamp(std::min(sextant, 4 - sextant), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1)};
}

Hsv rgbToHsv(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float range = high - low;
    // Greys leave here, since the divisions below would be by zero.
    if (range == 0) return {0, 0, high};

    const float sextant = high == color.r   ? (color.g - color.b) / range
                          : high == color.g ? (color.b - color.r) / range + 2
                                            : (color.r - color.g) / range + 4;
    return {std::fmod(sextant + 6, 6.0f) / 6, range / high, high};
}

}  // namespace brambek
