/// Games that have reached the lobby, and ways to speak on the relay in a stranger's name.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "services/online.h"
#include "shell/player.h"
#include "tests/support/games.h"

namespace brambek::lobby {

class LobbyGames : public Games {
public:
    explicit LobbyGames(int count = 1, int width = 1366) : Games({.count = count, .standin = true, .width = width}) {
        for (int number = 1; number <= count; ++number) on(number, "lobby");
    }

    /// Runs each line of the script on that game.
    void on(int number, std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) on(number, line);
    }
    Json on(int number, std::string_view line) { return run(fmt::format("@{} {}", number, line)); }

    UserID user(int number) const { return game(number).player.userID; }
    const std::string& scene(int number) const { return game(number).stage.scenes.currentName(); }
    bool isInRoom(int number) { return sees("key players_found", number); }

    /// The texts on a game's screen, back to front.
    std::vector<std::string> texts(int number = 1) {
        std::vector<std::string> found;
        const Json screen = on(number, "look");
        for (const Json& node : screen["nodes"]) {
            if (const auto text = node["text"].asText()) found.push_back(*text);
        }
        return found;
    }

    /// The screen boxes of the visible nodes that show `what`, a text or a picture's path. `look` gives their centres.
    std::vector<Rect> boxesOf(std::string_view what, int number = 1) {
        std::vector<Rect> boxes;
        const Json screen = on(number, "look");
        for (const Json& node : screen["nodes"]) {
            if (node["text"].asText() != what && node["image"].asText() != what) continue;
            const auto field = [&node](std::string_view name) { return float(node[name].asNumber().value_or(0)); };
            const Vec2 size{field("w"), field("h")};
            boxes.push_back(Rect::at(Vec2{field("x"), field("y")} - size * 0.5f, size));
        }
        return boxes;
    }

    /// A field of the newest request with this action.
    std::string lastSent(std::string_view action, std::string_view field, int number = 1) const {
        const auto forms = sent(action, number);
        return forms.empty() ? "never sent" : forms.back().get(field).value_or("absent");
    }

    /// Taps the digits on the PIN pad, and then its last key, which confirms.
    void typePin(int number, std::string_view digits) {
        on(number, {"until image pass-window", "wait 300"});
        for (const char digit : digits) {
            // The nought sits below the eight.
            const int key = digit == '0' ? 10 : digit - '1';
            on(number, fmt::format("tap at {} {}", 607 + key % 3 * 76, 305 + key / 3 * 76));
        }
        on(number, {"tap at 760 535", "wait 400"});
    }

    void hostPrivate(int number, std::string_view pin) {
        on(number, {"tap key create_game", "wait 600", "tap key closed_game_small"});
        typePin(number, pin);
        on(number, {"tap key create", "until key players_found", "wait 500"});
    }
};

}  // namespace brambek::lobby
