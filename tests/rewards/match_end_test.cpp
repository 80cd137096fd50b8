/*
 * Covers what follows a match: the results window with its counting coins, the experience window,
 * and both in a real match of four games. The results tests feed the window server rows or bare
 * estimates, read the texts under the avatars and count the completion events. The experience
 * tests store an old and a new score, open the window through gain and watch whether the callback
 * runs or another scene takes over.
 */
#include "screens/rewards/experience_window.h"
#include "screens/rewards/match_results.h"
#include "shell/catalogue.h"
#include "tests/rewards/rewarded_player.h"

namespace brambek {
namespace {

using rewards::MoneyTransferCompleted;

class Results : public RewardedPlayer {
protected:
    void show(rewards::GameData data) { rewards::showResult({game, game.stage.root()}, std::move(data)); }
    void awaitEnd() {
        ASSERT_TRUE(games.until([this] { return !completions.empty(); }));
    }

    /// The texts under the four avatars, from the left.
    std::vector<std::string> amounts() {
        // Keyed by x, so the map itself sorts the texts from left to right. A text without a y
        // counts as 0 and falls outside the row at 402.
        std::map<double, std::string> byColumn;
        const Json look = games.run("look");
        for (const Json& text : look["nodes"]) {
            if (text.has("text") && std::abs(text["y"].asNumber().value_or(0) - 402) < 1) {
                byColumn[text["x"].asNumber().value_or(0)] = text["text"].asText().value_or("");
            }
        }
        std::vector<std::string> texts;
        for (const auto& [x, text] : byColumn) texts.push_back(text);
        // A gold text is several layers side by side.
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        return texts;
    }

    // Stays bound to the live list, so its size grows as events arrive and tests compare it with
    // an earlier size.
    const std::vector<MoneyTransferCompleted>& completions = heard<MoneyTransferCompleted>();
};

TEST_F(Results, TheServersRowsLandOnTheirPlayersFromEverySeat) {
    games.answer("getGameResult", R"([{"pos": 1, "incr": 1001, "prem_mul": 2}, {"pos": 2, "incr": 2, "prem_mul": 1},
        {"pos": 3, "incr": 30, "prem_mul": 1, "cashback": "30"}, {"pos": 4, "incr": 400, "prem_mul": 1}])");
    // The columns are the player's own seat, the partner, the next seat and the previous one. From
    // seat 2 that is rows 2, 4, 3 and 1, hence 2, 400, 30 and 1.001, where the dot separates
    // thousands.
    const std::vector<std::string> fromSeat[] = {{"1.001", "30", "2", "400"},
                                                 {"2", "400", "30", "1.001"},
                                                 {"30", "1.001", "400", "2"},
                                                 {"400", "2", "1.001", "30"}};
    for (int seat = 1; seat <= 4; ++seat) {
        rewards::GameData data{.battleID = "7", .myGlobalID = seat};
        // Premium would double an estimate, so the undoubled amounts below prove that the server's
        // rows replace the estimates.
        for (rewards::PlayerResult& player : data.playersData) player.premium = true;
        const std::size_t before = completions.size();
        show(data);
        ASSERT_TRUE(games.until([&] { return completions.size() > before; }));
        EXPECT_EQ(amounts(), fromSeat[seat - 1]);
        EXPECT_TRUE(games.sees("image cashback"));
        games.run("tap image menu-button \n gone key you_lose");
        // Each round adds two events, the first when the count ends and the second by the time the
        // window has closed.
        EXPECT_EQ(completions.size(), before + 2);
    }
}

TEST_F(Results, WithoutAnAnswerTheEstimatesAreCountedAndNothingShowsForNoCoins) {
    // Premium doubles 150.5 to 301, while noX2 keeps 75 as it is. The other two players have no
    // money and get no text.
    show({.playersData = {{{.money = 150.5, .premium = true}, {.money = 75, .premium = true, .noX2 = true}}}});
    awaitEnd();
    EXPECT_THAT(amounts(), testing::ElementsAre("301", "75"));
}

TEST_F(Results, ClosingEndsTheCountAtOnce) {
    show({.playersData = {{{.money = 5000}}}});
    games.run("wait 6500 \n tap image menu-button \n wait 500");
    EXPECT_FALSE(games.sees("image flying-coin"));
    games.wait(10'000);
    // A window closed during the count reports a single completion, and the long wait shows that
    // no late one follows.
    EXPECT_EQ(completions.size(), 1u);
}

class Experience : public RewardedPlayer {
protected:
    // A fresh account has no experience, so adding `after` makes it the account's total. The
    // settings carry the old and the new score, from which the window takes the gain.
    Group* gain(std::int64_t before, std::int64_t after) {
        games.standin().accounts.addExperience(game.player.userID, after);
        game.settings.setSetting("currentPlayerScore", before);
        game.settings.setSetting("playerScore", after);
        return rewards::expReceived(game, [this] { ++handled; });
    }
    void setTier(int premiumType) {
        game.player.isPremium = true;
        game.player.premiumType = premiumType;
    }

    // Counts the callback runs; it stays 0 while the window leads somewhere else instead of back.
    int handled = 0;
};

TEST_F(Experience, AGainIsShownOnceAndLeadsBack) {
    ASSERT_NE(gain(82, 97), nullptr);
    games.run("wait 300 \n tap image close-btn \n gone text LVL");
    EXPECT_EQ(handled, 1);
    // The gain was used up by the first call, so there is no window to return and the callback
    // runs at once.
    EXPECT_EQ(rewards::expReceived(game, [this] { ++handled; }), nullptr);
    EXPECT_EQ(handled, 2);
}

TEST_F(Experience, ReachingTheNextLevelExactlyLeadsToTheTrack) {
    // Lands exactly on 106, which must already count as the next level.
    gain(100, 106);
    games.run("until key level_up 4100");
    EXPECT_FALSE(games.sees("image video-btn"));
    games.run("wait 600 \n tap image close-btn \n until scene levelrewards");
    EXPECT_EQ(handled, 0);
}

TEST_F(Experience, AFractionalShareStillAddsUpToTheWholeGain) {
    setTier(3);
    gain(82, 92);
    // A third of 10 is not whole and is shown as 4, giving 86. The second step has to bring the
    // remaining 6, not a separately rounded share, to end on 92.
    games.run("until text +4 \n until text 86 2000 \n until text 92 3000");
    EXPECT_TRUE(seesText("+4 XP"));
}

TEST_F(Experience, AVideoWaitsForTheGainAndCanBringTheLevel) {
    setTier(3);
    game.settings.setSetting("currentBid", 1000);
    // The gain of 21 counts up as 7 to 89 and then 14 to 103, short of the level at 106. The video
    // repeats the 7, and 110 passes it.
    gain(82, 103);
    games.run("wait 300 \n tap image video-btn \n until text 89 \n until text 103 \n until text 110");
    games.run("until key level_up \n wait 600 \n tap image close-btn \n until scene levelrewards");
    EXPECT_EQ(account().experience, 110);
    EXPECT_EQ(account().coins, standin::Accounts::startingCoins + 50);
}

TEST_F(Experience, AWatchedVideoPaysOnceAndShowsOnTheCounter) {
    games.run("setting currentBid 1000 \n setting playerWinning 1 \n wait 6000");
    gain(82, 90);
    games.run("wait 4000 \n tap image video-btn \n until key test_ad_skip \n until text 98 10000");
    EXPECT_FALSE(games.sees("image video-btn"));
    EXPECT_EQ(account().experience, 98);
    // The video adds the gain of 8 once more, from 90 to 98, and pays 30 coins here against 50 in
    // the test before.
    EXPECT_EQ(account().coins, standin::Accounts::startingCoins + 30);
}

TEST_F(Experience, ThePremiumWindowTakesOverTheWayBack) {
    gain(82, 97);
    games.run("wait 300 \n tap image premium-btn \n until key premium_benefits \n wait 300");
    // Opening the premium window must not call back yet; the callback is held until that window is
    // closed.
    EXPECT_EQ(handled, 0);
    games.run("back \n gone key premium_benefits");
    EXPECT_EQ(handled, 1);
}

class FirstMatch : public RewardedPlayer {
protected:
    FirstMatch() : RewardedPlayer(4) {}
};

TEST_F(FirstMatch, LeadsThroughResultsAndALevelUpToAClaimedChest) {
    // Even a loser's experience reaches the second level from here.
    games.standin().accounts.addExperience(game.player.userID, 10);
    // The first game hosts and the other three must all join before the match scene can come up on
    // it.
    games.run("host \n @2 join \n @3 join \n @4 join \n until scene gamenetwork");
    games.run("autoplay on \n @2 autoplay on \n @3 autoplay on \n @4 autoplay on");
    games.run("until key your_team2 3600000 \n autoplay off \n until key level_up 60000 \n wait 600");
    games.run("tap image close-btn \n until key level_rewards_chest1 \n tap at 963 652");
    games.run("until image stars-tablet \n tap at 100 100 \n until key received");
    const std::vector<int> won = game.catalogue.newCardsInCollection();
    ASSERT_EQ(won.size(), 1u);
    EXPECT_TRUE(games.standin().designs.owns(game.player.userID, won.front()));
    expectServersBalances();
    EXPECT_THAT(games.problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace brambek
