/// The window of flags from which the player picks a country.
#pragma once

#include <string>
#include <string_view>

namespace brambek {
struct Game;
}

namespace brambek::account {

/// The setting `selected_country` has changed.
struct UpdateFlag {
    static constexpr std::string_view name = "updateFlag";
};

inline std::string flagImage(std::string_view code) {
    return "images/netplay/flags/" + std::string(code) + ".png";
}

/// A choice is stored and sent at once, and the window stays open.
void showCountryPicker(Game& game);

}  // namespace brambek::account
