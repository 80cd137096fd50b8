/// The keypad on which the PIN of a private table is set or asked for. A PIN is a text of up to four digits.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/lifetime.h"

namespace brambek {
struct Game;
}

namespace brambek::setup {

/// The pad was left without a PIN, so the table about to be created is not private after all.
struct RemoveCheckboxFromPrivateGame {
    static constexpr std::string_view name = "remove_checkbox_from_private_game";
};

/// Ends either in `onPin` with at least one digit, or in `RemoveCheckboxFromPrivateGame`.
void passPanel(Game& game, const Owner& owner, std::function<void(const std::string&)> onPin);

/// Calls `listener` when `reqPass` has been typed and confirmed.
void passPanel(Game& game, const Owner& owner, std::string reqPass, Callback listener);

}  // namespace brambek::setup
