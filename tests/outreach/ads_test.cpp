#include "services/ad_policy.h"
#include "services/showtime.h"
#include "shell/event_dispatcher.h"
#include "tests/outreach/outreach_game.h"

namespace brambek {
namespace {

using testing::ElementsAre;

constexpr std::string_view watchTheAd = "until key test_ad \n gone key test_ad \n wait 500";

/// Whether the menu shows an interstitial when it is entered after a finished game.
bool advertisesAfterAGame(OutreachGame& games) {
    games.run("setting session_game_played 1 \n scene menu \n wait 300");
    const bool shown = games.sees("key test_ad");
    if (shown) games.run(watchTheAd);
    return shown;
}

TEST(Interstitial, FollowsAGameOnceTheFreeGamesAreOverAndThenKeepsItsDistance) {
    OutreachGame games;
    games.run("setting wins 2");
    EXPECT_FALSE(advertisesAfterAGame(games));
    EXPECT_TRUE(games.settings().isOn("session_game_played"));

    // Two finished games are still free; the loss makes three, wins and losses together, and the
    // ad comes.
    games.run("setting loses 1");
    EXPECT_TRUE(advertisesAfterAGame(games));
    EXPECT_FALSE(games.settings().isOn("session_game_played"));
    EXPECT_EQ(games.settings().getInt("am_ads_shown"), 1);

    // 280 seconds are too few and 310 are enough. The visit refused at 280 has still used up the
    // finished game, so the bare menu visit shows nothing.
    games.run("skip 280 seconds");
    EXPECT_FALSE(advertisesAfterAGame(games));
    games.run("skip 30 seconds \n scene menu \n wait 300");
    EXPECT_FALSE(games.sees("key test_ad")) << "no game was played";
    EXPECT_TRUE(advertisesAfterAGame(games));
    EXPECT_EQ(games.settings().getInt("ads_before_premium_promo"), 3);
}

TEST(Interstitial, SparesPremiumPlayersReviewersAndDevicesShortOfMemory) {
    OutreachGame games;
    games.run("setting wins 9");
    games.game().player.isPremium = true;
    EXPECT_FALSE(advertisesAfterAGame(games));
    games.game().player.isPremium = false;

    games.game().session.skipNextAd = true;
    EXPECT_FALSE(advertisesAfterAGame(games));
    EXPECT_EQ(games.settings().getInt("ads_before_premium_promo"), 0);

    // The skip above was good for one visit: this one gets as far as the counter and is held back
    // by memory. A minute later the shortage no longer counts.
    games.run("lowmemory");
    EXPECT_FALSE(advertisesAfterAGame(games));
    EXPECT_EQ(games.settings().getInt("ads_before_premium_promo"), 1);

    games.run("skip 1 minutes");
    EXPECT_TRUE(advertisesAfterAGame(games));
    EXPECT_TRUE(games.game().session.suspendedByAdView);
    // watchTheAd returns half a second after the ad is gone, with the flag still up; it has to
    // drop within two seconds more.
    games.wait(2000);
    EXPECT_FALSE(games.game().session.suspendedByAdView);
}

TEST(Showtime, FollowsTheServersRotationFromTheNextStart) {
    OutreachGame games;
    games.serve("/showtime.php", R"(["120", "other", "appodeal_video"])");
    games.restart();
    EXPECT_EQ(games.lastBody("/showtime.php"), "is_full=1&app_name=Brambek+Android+v3&version=3");
    EXPECT_EQ(games.game().showtime.adTimeInterval, 120);

    // The broken reply leaves 180 in adTimeInterval, yet the calls below still go by the 120
    // seconds and the tokens fetched at the start before.
    games.serve("/showtime.php", "<html>");
    games.restart();
    EXPECT_EQ(games.game().showtime.adTimeInterval, 180);
    const auto showAfter = [&](int seconds, AdRequest request) {
        games.run("skip " + std::to_string(seconds) + " seconds");
        return games.game().showtime.show(request);
    };
    // A braced list is evaluated from left to right, so each delay adds to the one before. After
    // 120 seconds no regular ad is due, after 121 one is. A forced ad is refused one second after
    // the last and comes after two. The rewarded one uses up a turn, so "other" follows it where
    // "appodeal_video" was next.
    const std::vector tokens{showAfter(0, AdRequest::regular),  showAfter(120, AdRequest::regular),
                             showAfter(1, AdRequest::regular),  showAfter(1, AdRequest::forced),
                             showAfter(1, AdRequest::forced),   showAfter(2, AdRequest::rewarded),
                             showAfter(121, AdRequest::regular)};
    EXPECT_THAT(tokens, ElementsAre("other", "none", "appodeal_video", "none", "other", "appodeal_rewarded", "other"));

    games.restart();
    EXPECT_EQ(showAfter(200, AdRequest::regular), "none") << "the error page leaves the default of 300 seconds";
    EXPECT_EQ(showAfter(101, AdRequest::regular), "appodeal");
}

class RewardedVideo : public testing::Test {
protected:
    template <class Event>
    void count(int& counter) {
        // The handler keeps a reference to the caller's counter, which therefore has to outlive
        // the subscription.
        games.game().eventDispatcher.on<Event>(owner, [&counter] { ++counter; });
    }

    std::int64_t coinsWon() const { return games.account().coins - before.coins; }

    OutreachGame games;
    // A copy from before the test body. It reads games, so it must stay declared after it.
    const standin::Account before = games.account();
    Scope owner;
    int paid = 0;
};

TEST_F(RewardedVideo, PaysOnceWhenWatchedAndNotWhenSkipped) {
    count<RewardedVideoSuccess>(paid);
    showVideoForBalance(games.game(), 500, 2);
    games.run("wait 500 \n tap key test_ad_skip \n wait 5000");
    EXPECT_EQ(paid, 0);

    showVideoForBalance(games.game(), 500, 2);
    games.run(watchTheAd);
    EXPECT_EQ(coinsWon(), 500);
    EXPECT_EQ(games.account().crystals, before.crystals + 2);

    showVideoForExp(games.game(), 40, 200);
    games.run(watchTheAd);
    showVideoForExp(games.game(), 30, std::nullopt);
    games.run(watchTheAd);
    EXPECT_EQ(games.account().experience, before.experience + 70);
    EXPECT_EQ(coinsWon(), 700);
    EXPECT_EQ(paid, 3);
}

TEST_F(RewardedVideo, NoTurnOfTheRotationPaysTheLastRewardAgain) {
    games.serve("/showtime.php", R"(["1", "appodeal_video", "appodeal_rewarded"])");
    games.restart();
    games.restart();
    showVideoForBalance(games.game(), 500, 0);
    games.run(watchTheAd);

    int videos = 0;
    // Four turns bring each of the two tokens up twice, and 4.3 seconds apart they clear the
    // distance of 1. A turn that falls on "appodeal_rewarded" must not pay the 500 again.
    for (int turn = 0; turn < 4; ++turn) {
        games.game().showtime.show(AdRequest::regular);
        games.wait(300);
        videos += games.sees("key test_ad_video") ? 1 : 0;
        games.wait(4000);
    }
    EXPECT_EQ(videos, 1) << "the first turn only loads one";
    EXPECT_EQ(coinsWon(), 500);
}

TEST_F(RewardedVideo, AnElitePlayerIsPaidWithoutWatching) {
    games.game().player.premiumType = 3;
    showVideoForBalance(games.game(), 500, 0);
    games.wait(300);
    EXPECT_FALSE(games.sees("key test_ad"));
    EXPECT_EQ(coinsWon(), 500);
    EXPECT_EQ(games.settings().getInt("rewarded_shown_total"), 0);
}

TEST(UnloadedVideo, PaysNothingAndItsFailureIsToldOnce) {
    OutreachGame games({.standin = true, .config = {.testAds = false}});
    const Scope owner;
    int failures = 0;
    games.game().eventDispatcher.on<RewardedVideoFailed>(owner, [&] { ++failures; });

    // Two requests go out, the second straight to showtime 2.5 seconds later, and the listener may
    // hear of one failure in all.
    showVideoForBalance(games.game(), 500, 0);
    games.wait(2500);
    games.game().showtime.show(AdRequest::rewarded);
    games.wait(5000);
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(games.sent("updateBalance"), testing::IsEmpty());
}

}  // namespace
}  // namespace brambek
