/// Two games on one stand-in, whose players are Ann (game 1) and Bob (game 2).
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/strings.h"
#include "services/friends_api.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "tests/support/games.h"

namespace brambek {

// Base for tests that play both sides through scripts. Setup brings both games to the menu, and
// the destructor fails a test whose games reported problems.
class TwoPlayers : public testing::Test {
protected:
    static constexpr int ann = 1;
    static constexpr int bob = 2;
    static constexpr std::int64_t startingCoins = standin::Accounts::startingCoins;

    TwoPlayers() {
        for (const auto& [player, name] : {std::pair(ann, "Ann"), std::pair(bob, "Bob")}) {
            // The menu comes first because the update below needs the player's user id. Crystals
            // are set to 20 in the game and in the store, so that both sides agree.
            on(player, "until scene menu \n norewards \n setting terms_accepted 1 \n setsecured crystals 20");
            store().run("UPDATE accounts SET name = ?, crystals = 20 WHERE id = ?", {name, id(player)});
        }
    }
    ~TwoPlayers() override { EXPECT_THAT(games.problems(), testing::IsEmpty()); }

    // Runs one command per line for one game: on(bob, "a \n b") runs "@2 a", then "@2 b".
    void on(int player, std::string_view script) {
        for (const std::string& line : split(script, "\n")) games.run(fmt::format("@{} {}", player, trim(line)));
    }
    /// Waits for the target, lets its window come to rest, and taps it.
    void press(int player, std::string_view target) {
        on(player, fmt::format("until {0} \n wait 250 \n tap {0} \n wait 600", target));
    }

    /// Searches for the other player, and shows their profile.
    void findOther(int player) {
        on(player, "scene friends \n until key Search \n wait 100 \n tap key Search");
        // Parts of the names in odd case, so the search must match loosely.
        on(player, player == ann ? "type bO \n enter" : "type aN \n enter");
        press(player, player == ann ? "text Bob" : "text Ann");
    }
    void openChat(int player) {
        findOther(player);
        press(player, "image images/friends/chat-icon");
    }

    // Turns the game number, 1 or 2, into the user id that the server knows.
    UserID id(int player) const { return games.game(player).player.userID; }
    standin::Store& store() const { return games.standin().store; }
    standin::Account account(int player) const { return games.standin().accounts.find(id(player)).value(); }

    Games games{{.count = 2, .standin = true}};
};

}  // namespace brambek
