#include "screens/common/lobby_events.h"
#include "screens/rewards/daily_blocks.h"
#include "tests/rewards/rewarded_player.h"

namespace brambek {
namespace {

using testing::ElementsAreArray;

class LobbyNotices : public RewardedPlayer {
protected:
    void enterLobby() { games.run("scene menu \n wait 100 \n tap key ONLINE \n until scene lobby \n wait 700"); }
};

TEST_F(LobbyNotices, ADayPaysOnceAndTheCoinsShowOnlyWhenTheyLand) {
    const std::int64_t before = account().coins;
    enterLobby();
    const std::int64_t paid = account().coins;
    EXPECT_GT(paid, before);
    // The account is already paid here, but the displayed balance stays at the old sum until the
    // flying coins land.
    EXPECT_EQ(game.rewardsFlight.balanceValue(), before);

    // Taken by reference before the script runs and read after it, so it also holds the events
    // raised in between.
    const auto& searches = heard<FindGames>();
    games.run("tap image get-btn \n until key get_more_coins \n wait 300 \n tap image seasons/close \n wait 600");
    EXPECT_EQ(searches.size(), 1u);
    expectServersBalances();

    enterLobby();
    EXPECT_FALSE(games.sees("key daily_reward"));
    EXPECT_EQ(account().coins, paid);
    games.run("skip 1 days");
    enterLobby();
    // The text reads "day 2 of 30": the skipped day moves the count on by one.
    EXPECT_TRUE(seesText("ДЕНЬ 2 ИЗ 30"));
}

TEST_F(LobbyNotices, LeavingTheDailyWindowEarlyLosesNothing) {
    // The three ways out are leaving without claiming, going back 900 into the claim, and changing
    // the scene at that same moment.
    for (const char* leave :
         {"back", "tap image get-btn \n wait 900 \n back", "tap image get-btn \n wait 900 \n scene levelrewards"}) {
        SCOPED_TRACE(leave);
        games.run("skip 1 days");
        enterLobby();
        games.run(leave);
        games.wait(700);
        EXPECT_FALSE(game.rewardsFlight.isFlying());
        EXPECT_EQ(game.rewardsFlight.balanceValue(), account().coins);
        EXPECT_EQ(game.rewardsFlight.crystalsValue(), account().crystals);
    }
}

TEST_F(LobbyNotices, OnlyGrantedBlocksFly) {
    // The milestone case pays 700, then m_crystals 10 and mdef_coins 150'000; m_coins is 0 and
    // yields no item. The premium case pays mdef_crystals 5 and a 100'000 that is not set here.
    const DailyReward base{.reward = 700, .mdef_coins = 150'000, .mdef_crystals = 5, .m_coins = 0, .m_crystals = 10};
    const struct {
        bool milestone, premium;
        std::vector<std::int64_t> amounts;
    } cases[] = {{true, false, {700, 10, 150'000}}, {false, false, {700}}, {false, true, {700, 100'000, 5}}};
    for (const auto& each : cases) {
        DailyReward daily = base;
        daily.m_given = each.milestone;
        daily.np_given = each.premium;
        std::vector<std::int64_t> amounts;
        for (const RewardItem& item : game.stage.root().add<rewards::DailyBlocks>(game, daily).claimItems()) {
            amounts.push_back(item.amount);
        }
        EXPECT_THAT(amounts, ElementsAreArray(each.amounts));
    }
}

TEST_F(LobbyNotices, APremiumPlayerTakesTheCover) {
    games.standin().accounts.addPremiumDays(game.player.userID, 1);
    enterLobby();
    games.run("tap image cover-btn \n until image stars-tablet \n tap at 100 100 \n until key received");
    const int cover = game.settings.getInt("premium_card");
    EXPECT_TRUE(game.catalogue.owns(cover));
    EXPECT_THAT(game.catalogue.newCardsInCollection(), testing::ElementsAre(cover));
}

TEST_F(LobbyNotices, OthersAreOfferedPremiumAndThenMoreCoins) {
    enterLobby();
    games.run("tap image cover-btn \n until key premium_benefits \n wait 300 \n back \n gone key premium_benefits");
    // Without premium the cover opens the benefits window and the card is not even requested.
    EXPECT_TRUE(games.sent("getPremiumCard").empty());
    games.run(
        "tap image get-btn \n until key get_more_coins \n wait 300 \n tap key get_more_coins \n until scene shop");
    settle();
    expectServersBalances();
}

TEST_F(LobbyNotices, TheEndedSeasonIsNamedAndPaidOnceAndThenTheNewOneAnnounced) {
    // Read before the skip, because 30 days later the calendar is already in the next season.
    const std::int64_t ended = games.standin().calendar.season();
    games.standin().accounts.addExperience(game.player.userID, 15);
    games.run("skip 30 days \n wait 1100 \n norewards \n setting last_season 1 \n setting rated 2");
    const std::int64_t paid = account().coins;
    EXPECT_GT(paid, standin::Accounts::startingCoins);

    enterLobby();
    EXPECT_TRUE(seesText("Season " + toText(ended) + " is over!"));
    games.run("back \n wait 600 \n until key season_is_over 20");
    games.run("wait 1500 \n tap key level_rewards_collect \n until key season_started \n wait 300");
    EXPECT_TRUE(seesText("Season " + toText(ended + 1) + " has begun!"));
    games.run("back \n gone key season_started");
    expectServersBalances();

    enterLobby();
    EXPECT_FALSE(games.sees("image popup-1008x776"));
    EXPECT_EQ(account().coins, paid);
}

}  // namespace
}  // namespace brambek
