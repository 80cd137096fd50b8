#include "protocol/experience.h"
#include "screens/common/card_reveal.h"
#include "screens/common/money_animation.h"
#include "screens/rewards/level_card.h"
#include "screens/rewards/prize_reveals.h"
#include "tests/rewards/rewarded_player.h"

namespace brambek {
namespace {

int builtCards(const Node& node) {
    if (const auto* card = dynamic_cast<const rewards::LevelCard*>(&node)) return card->isRendered();
    int count = 0;
    if (const Group* group = node.asGroup()) {
        for (const auto& child : group->children()) count += builtCards(*child);
    }
    return count;
}

class LevelTrack : public RewardedPlayer {
protected:
    /// With the player at `level`, and the levels below `firstUnclaimed` claimed. That card stands in the middle.
    void open(int level, int firstUnclaimed) {
        games.standin().accounts.addExperience(game.player.userID, protocol::experienceFor(level));
        for (int each = 1; each < firstUnclaimed; ++each) {
            games.standin().store.run("INSERT INTO level_claims VALUES (?, ?)", {game.player.userID, each});
        }
        games.run("norewards \n lobby \n tap image chest-btn-act \n until image btn-collect");
    }
    void collect(int cardsRightOfMiddle = 0) { games.run("tap at " + toText(683 + 280 * cardsRightOfMiddle) + " 652"); }
};

TEST_F(LevelTrack, OverlappingClaimsEndAtTheServersBalances) {
    open(11, 9);
    const standin::Account before = account();
    for (const int card : {0, 1, 2}) {
        collect(card);
        games.wait(600);
    }
    games.wait(2500);
    EXPECT_GT(account().coins, before.coins);
    EXPECT_GT(account().crystals, before.crystals);
    expectServersBalances();
    EXPECT_FALSE(games.sees("key level_rewards_collect"));
    EXPECT_TRUE(game.session.levelRewardsRedeemed);
}

TEST_F(LevelTrack, LeavingDuringTheFlightLosesNothing) {
    open(10, 10);
    const auto& stopped = heard<CoinsTransferredSceneChanged>();
    const auto& finished = heard<CoinsTransferred>();
    collect();
    games.run("wait 800 \n tap image menu-btn \n until scene lobby \n wait 2500");
    EXPECT_EQ(stopped.size(), 1u);
    EXPECT_TRUE(finished.empty());
    EXPECT_FALSE(games.sees("image brambacoin"));
    EXPECT_GT(account().coins, standin::Accounts::startingCoins);
    // The lobby asks for a rating now, in the place of its own requests.
    expectServersBalances();
}

TEST_F(LevelTrack, ARefusedRewardStaysCollectable) {
    open(2, 2);
    games.answer("getLeveLootBoxRewards", "{}");
    collect();
    games.wait(1000);
    EXPECT_EQ(games.sent("getLeveLootBoxRewards").size(), 1u);
    EXPECT_TRUE(games.sees("key level_rewards_collect"));
    EXPECT_FALSE(game.session.levelRewardsRedeemed);
}

TEST_F(LevelTrack, PremiumDaysGiveTheLowestTier) {
    open(4, 4);
    collect();
    games.run("until image premium-block");
    EXPECT_TRUE(seesText("for 1 day"));
    EXPECT_TRUE(game.player.isPremium);
    EXPECT_EQ(game.player.premiumType, 1);
    games.run("gone image premium-block 6000");
    EXPECT_FALSE(games.sees("image bram-prem-btn"));
}

TEST_F(LevelTrack, ADragFromAButtonScrollsAndFarCardsAreNotBuilt) {
    open(1, 1);
    games.run("drag key level_rewards_collect 20 652 \n wheel at 600 400 -400 \n wait 1500");
    EXPECT_TRUE(games.sent("getLeveLootBoxRewards").empty());
    EXPECT_TRUE(seesText("Level 100"));
    EXPECT_LE(builtCards(game.stage.root()), 7);
}

using Reveals = RewardedPlayer;

TEST_F(Reveals, AChestGoesWithItsCardOrBeforeIt) {
    const auto& closings = heard<LootBoxRemoved>();
    EXPECT_EQ(rewards::openLootBox(game, 1, {}), nullptr);
    const struct {
        int tapAfter;
        std::size_t cardsClosed;
    } cases[] = {{2000, 0}, {5000, 1}};
    for (const auto& each : cases) {
        const Handle<Group> chest = rewards::openLootBox(game, 3, std::array{13});
        games.wait(each.tapAfter);
        games.run("tap at 100 100");
        EXPECT_FALSE(chest);
        games.wait(13'000);
        EXPECT_EQ(closings.size(), each.cardsClosed);
    }
    EXPECT_THAT(game.catalogue.newCardsInCollection(), testing::ElementsAre(13));
}

TEST_F(Reveals, ACardClosesByItselfAlthoughAnotherWasTappedAway) {
    int closed = 0;
    const Handle<Group> lower = getPremiumCardAnmiation(game, 13, VisualType::back, {.onClosed = [&] { ++closed; }});
    getPremiumCardAnmiation(game, 2, VisualType::board);
    games.run("wait 1000 \n tap at 100 100 \n wait 7000");
    EXPECT_TRUE(lower);
    games.wait(400);
    EXPECT_FALSE(lower);
    EXPECT_EQ(closed, 1);
}

TEST_F(Reveals, TheMoneyAnimationCountsInFrames) {
    const auto& ends = heard<CoinsTransferred>();
    for (const auto& [value, lastFrame] : {std::pair{0, 1}, {50, 51}, {121, 62}, {50'000, 121}}) {
        const std::size_t before = ends.size();
        levelRewardsMoneyAnimation(game, {.value = value});
        int frames = 0;
        for (; ends.size() == before && frames < 200; ++frames) game.stage.frame();
        EXPECT_EQ(frames, lastFrame) << value;
    }
}

}  // namespace
}  // namespace brambek
