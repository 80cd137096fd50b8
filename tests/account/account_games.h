#pragma once
/// Games against the stand-in, with the taps that lead to the account's windows.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "shell/player.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "tests/support/games.h"
#include "tools/drive/client.h"

namespace brambek {

class AccountGames : public Games {
public:
    explicit AccountGames(int count = 1, const Config& config = {})
        : Games({.count = count, .standin = true, .config = config}) {
        run("until scene menu");
    }

    /// Runs a command on that game, and lets what it started settle.
    void step(std::string_view command, int number = 1) { run(fmt::format("@{} {}\nwait 600", number, command)); }
    void press(std::string_view sideButton, int number = 1) {
        step(fmt::format("tap image profile-btn-{}", sideButton), number);
    }

    void openProfile(int number = 1) {
        for (const char* command : {"norewards", "lobby", "tap image netplay/profile-"}) step(command, number);
    }
    void openLogin(int number = 1) {
        openProfile(number);
        press("reg", number);
    }

    /// Fills the fields of a page that has just been shown, and presses the button with that key.
    void submit(std::string_view email, std::string_view password, std::string_view button, int number = 1) {
        for (const auto& [icon, text] : {std::pair("at-small", email), std::pair("key", password)}) {
            if (!text.empty()) run(fmt::format("@{0} tap image login/{1}\n@{0} type '{2}'", number, icon, text));
        }
        step(fmt::format("tap key {}", button), number);
    }
    void signUp(std::string_view email, std::string_view password, int number = 1) {
        step("tap key auth_register", number);
        submit(email, password, "auth_create", number);
    }
    void logIn(std::string_view email, std::string_view password, int number = 1) {
        step("tap key auth_log_in", number);
        submit(email, password, "auth_log_in_alt", number);
    }

    void changeAccount(std::string_view columns, int number = 1) {
        run(fmt::format("@{} serversql \"UPDATE accounts SET {} WHERE id = :user\"", number, columns));
    }

    Player& player(int number = 1) const { return game(number).player; }
    Settings& settings(int number = 1) const { return game(number).settings; }
};

}  // namespace brambek
