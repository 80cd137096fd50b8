/*
 * Follows the coin counter while rewards are on their way to it. The counter shows the real
 * balance less what has not landed yet, so the tests move three things against each other: the
 * stored balance, the incoming reward and the credited part. A flight starts through an event,
 * whose answer tells whether it was accepted.
 */
#include "toolkit/rewards_flight.h"

#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "tests/toolkit/bare_game.h"

namespace brambek {
namespace {

class Flight : public BareGame {
protected:
    // Starts at 1000 with 500 incoming. The bar is scaled so that a counter moved out of it and
    // back must have its place converted properly.
    Flight() {
        game.player.userID = 5;
        refresh(1000);
        flight.setIncomingRewards(500, 0);
        bar.setScale(0.5f);
        flight.attach(bar, {.coins = {coins}});
    }

    void refresh(int balance) {
        // The event carries no amount, so the setting has to be written before it is sent.
        game.settings.setSettingSecured("balance", balance);
        game.eventDispatcher.dispatch(UpdateBalance{});
    }

    bool begin(RewardType type = RewardType::coins) {
        return game.eventDispatcher.dispatch(RewardsFlightBegin{{{type, 500, {600, 600}}}, [this] { ++completions; }})
            .accepted;
    }

    RewardsFlight& flight = game.rewardsFlight;
    View& bar = screen().addView({100, 50});
    Shape& coins = bar.newRect({40, 0}, {80, 40});
    Shape& above = bar.newRect({}, {10, 10});
    int completions = 0;
};

TEST_F(Flight, TheCounterShowsWhatHasLandedBeforeAndAfterTheRefresh) {
    flight.creditPart(RewardType::coins, 200);
    games.wait(2000);
    EXPECT_EQ(flight.balanceValue(), 1200);
    refresh(1500);
    // The new balance holds the whole reward, but 300 of it has not landed: 1500 - 300.
    EXPECT_EQ(flight.balanceValue(), 1200);
    // More than is still due, so just the missing 300 may be added.
    flight.creditPart(RewardType::coins, 9999);
    games.wait(2000);
    EXPECT_EQ(flight.balanceValue(), 1500);
}

TEST_F(Flight, CoinsSpentMeanwhileDoNotLeaveTheCounterTooHigh) {
    for (const int real : {1300, 1000, 400}) {
        refresh(1000);
        flight.setIncomingRewards(500, 0);
        flight.creditAllRewards();
        EXPECT_EQ(flight.balanceValue(), 1500);
        refresh(real);
        EXPECT_EQ(flight.balanceValue(), real);
    }
}

TEST_F(Flight, AnUnclaimedRewardShowsAfterTwoMinutes) {
    refresh(1500);
    games.wait(119'000);
    // After 119 seconds the 500 is still held back. At 121 it is not.
    EXPECT_EQ(flight.balanceValue(), 1000);
    games.wait(2000);
    EXPECT_EQ(flight.balanceValue(), 1500);
}

TEST_F(Flight, RunsAloneAndPutsTheCounterBack) {
    int taps = 0;
    screen().addTapArea({300, 300}, {50, 50}, [&] { ++taps; });
    const Rect place = coins.screenBounds();
    ASSERT_TRUE(begin());
    EXPECT_FALSE(begin());
    EXPECT_EQ(coins.screenBounds(), place);
    tap({300, 300});
    EXPECT_EQ(taps, 0);

    games.wait(1400);
    EXPECT_EQ(flight.balanceValue(), 1000);
    games.wait(1100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(flight.balanceValue(), 1500);
    // It must return beneath its sibling `above`, not on top of it.
    EXPECT_EQ(&bar.child(0), &coins);
    EXPECT_EQ(coins.screenBounds(), place);
    EXPECT_EQ(games.sent("getBalanceAndCrystals").size(), 1u);
}

TEST_F(Flight, WithoutACounterItIsRefusedButCredited) {
    EXPECT_FALSE(begin(RewardType::crystals));
    // The refusal credits whatever was incoming, so the coins rise although crystals were asked
    // for.
    EXPECT_EQ(flight.balanceValue(), 1500);
    EXPECT_EQ(completions, 0);
}

TEST_F(Flight, EndsWithTheSceneOfItsCounters) {
    const Handle<Node> counter = coins;
    ASSERT_TRUE(begin());
    games.wait(600);
    game.stage.scenes.gotoScene("second");
    EXPECT_FALSE(counter);
    EXPECT_FALSE(begin());
    // The scene change has already completed the first flight, and the refused one adds nothing.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(flight.balanceValue(), 1500);
}

}  // namespace
}  // namespace brambek
