#pragma once
/// The languages of the small windows that speak more of them than the game does.

#include <algorithm>
#include <array>
#include <string_view>

namespace brambek {

/// Portuguese is "pt" and Malay is "my".
inline constexpr std::array<std::string_view, 23> deviceLanguages{"ru", "en", "ja", "zh", "ko", "it", "pt", "de",
                                                                  "fr", "es", "th", "id", "my", "nl", "tr", "pl",
                                                                  "sv", "fi", "da", "hu", "cs", "no", "bg"};

/// The entry of `deviceLanguages` for a device's ISO 639-1 code; English when there is none.
constexpr std::string_view knownDeviceLanguage(std::string_view code) {
    if (code == "ms") code = "my";
    if (code == "nb" || code == "nn") code = "no";
    const auto found = std::ranges::find(deviceLanguages, code);
    return found == deviceLanguages.end() ? "en" : *found;
}

}  // namespace brambek
