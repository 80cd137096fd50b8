/*
 * Base fixture for the reward tests: it accepts the terms before a test starts and compares the
 * account with the secured settings and the visible texts.
 */
#pragma once
/// A game on the stand-in, and what its header bar and its account say.

#include "base/numbers.h"
#include "engine/stage.h"
#include "tests/services/connected_games.h"

namespace brambek {

class RewardedPlayer : public ConnectedGames {
protected:
    explicit RewardedPlayer(int count = 1) : ConnectedGames(count) { game.settings.setSetting("terms_accepted", 1); }

    // Returns a fresh copy on each call, so ask again after a script has run.
    standin::Account account() { return games.standin().accounts.find(game.player.userID).value(); }
    bool seesText(const std::string& text) { return games.sees("text \"" + text + '"'); }

    // Call it once the coins have landed, since the texts on screen must match too.
    void expectServersBalances() {
        EXPECT_EQ(game.settings.getNumberSecured("balance"), account().coins);
        EXPECT_EQ(game.settings.getNumberSecured("crystals"), account().crystals);
        EXPECT_TRUE(seesText(toText(account().coins)));
        EXPECT_TRUE(seesText(toText(account().crystals)));
    }
};

}  // namespace brambek
