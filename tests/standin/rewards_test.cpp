/*
 * Plays through daily rewards, covers, level rewards and seasons by posting actions as a game
 * does, then compares the replies with the accounts and designs in the core. The fixture moves the
 * clock by hand, so a month or a season passes at once. Many checks set a reply against the change
 * in the account, so they hold whatever the amounts are.
 */
#include "protocol/actions/rewards.h"

#include "protocol/actions/account.h"
#include "protocol/experience.h"
#include "tests/standin/standin_fixture.h"

namespace brambek::standin {
namespace {

constexpr std::int64_t dayMs = Calendar::secondsPerDay * 1000;

// What asInt64 cannot give becomes -1, so a missing field does not pass for a zero.
std::int64_t number(const Json& json) {
    return json.asInt64().value_or(-1);
}

class Rewards : public StandinFixture {
protected:
    Rewards() {
        core->designs.load(Json::decode(R"([{"id": 30, "type": 2, "pic": "a", "stars": 2, "old": 0, "ver": "1"},
                                            {"id": 31, "type": 2, "pic": "b", "stars": 5, "old": 0, "ver": "1"}])"));
    }

    Json daily(const Caller& caller) { return ask(caller, actions::checkDailyReward, {{"system", 1}}); }
    Json status(const Caller& caller) { return ask(caller, actions::updateUserStatus); }
    Json claim(std::int64_t level) { return ask(player, actions::getLeveLootBoxRewards, {{"id", level}}); }

    Caller player = newPlayer();
};

TEST_F(Rewards, EachDayPaysOnceWhatTheWindowLists) {
    for (int tier = 0; tier <= 3; ++tier) {
        const Caller caller = newPlayer("Tier " + std::to_string(tier));
        core->accounts.setPremium(caller.id, tier, INT32_MAX);
        int milestones = 0;
        for (int day = 0; day <= 30; ++day, wait(dayMs)) {
            const Account before = account(caller);
            const Json reply = daily(caller);
            // The second call of the day comes before the balances are read, so a double payment
            // would show there too.
            EXPECT_EQ(number(daily(caller)["daily_reward"]), 0);

            const std::int64_t premium = number(reply["np_given"]);
            // premium is 0 or 1 and thus switches the premium part off or on.
            const std::int64_t coins =
                number(reply["reward"]) + number(reply["m_coins"]) + premium * number(reply["np_coins"]);
            const std::int64_t crystals = number(reply["m_crystals"]) + premium * number(reply["np_crystals"]);
            EXPECT_EQ(premium, tier > 0);
            // Day 29 gives 30 and day 30 gives 1 again, so the track starts over.
            EXPECT_EQ(number(reply["m_day"]), day % 30 + 1);
            EXPECT_EQ(number(reply["add_coins"]), coins);
            EXPECT_EQ(number(reply["add_crystals"]), crystals);
            EXPECT_EQ(account(caller).coins - before.coins, coins);
            EXPECT_EQ(account(caller).crystals - before.crystals, crystals);
            // The 31st day is left out, since it repeats the first day of the track.
            milestones += day < 30 && number(reply["mdef_coins"]) + number(reply["mdef_crystals"]) > 0;
        }
        EXPECT_EQ(milestones, 6);
    }
}

TEST_F(Rewards, OnlyPremiumTakesTheCoverAndOnlyThisWeeks) {
    const std::int64_t cover = number(daily(player)["premium_card"]);
    const auto take = [&](std::int64_t id) { return post(player, actions::getPremiumCard, {{"id", id}}).body; };
    EXPECT_EQ(take(cover), "0");
    core->accounts.addPremiumDays(player.id, 1);
    // Premium alone is not enough: this is the cover that the week does not offer.
    EXPECT_EQ(take(cover == 30 ? 31 : 30), "0");
    EXPECT_EQ(take(cover), "1");
    EXPECT_TRUE(core->designs.owns(player.id, cover));
}

TEST_F(Rewards, ALevelIsClaimedOnceAndOnlyWhenReached) {
    core->accounts.addExperience(player.id, protocol::experienceFor(4));
    EXPECT_EQ(number(status(player)["levrew"]), 4);
    for (const int level : {-1, 0, 5, 101}) EXPECT_FALSE(claim(level).has("itemIDs")) << level;
    for (const int level : {1, 2, 3, 4}) {
        EXPECT_TRUE(claim(level).has("itemIDs")) << level;
        EXPECT_FALSE(claim(level).has("itemIDs")) << level;
    }

    const Json track = ask(player, actions::getLevelRewards);
    for (int level = 1; const Json& row : track) {
        EXPECT_EQ(number(row["l"]), level);
        // level goes up here, after both checks of the row have used it.
        EXPECT_EQ(number(row["r"]), level++ <= 4);
    }
    // The balance allows for level 1's coins alone, so no other claimed level may add any.
    EXPECT_EQ(account(player).coins, Accounts::startingCoins + number(track[0]["v"]));
    EXPECT_TRUE(core->designs.owns(player.id, 30));
    EXPECT_EQ(account(player).crystals, number(track[2]["cr"]));
    EXPECT_EQ(account(player).premiumType, 1);
    EXPECT_EQ(number(status(player)["levrew"]), 0);
}

TEST_F(Rewards, ASeasonPaysByPlaceOnceAndIsToldUntilAccepted) {
    const Caller winner = newPlayer("Winner");
    const Caller idle = newPlayer("Idle");
    core->accounts.addExperience(player.id, 10);
    core->accounts.addExperience(winner.id, 20);
    // Read before the clock moves, as the news names the season that has ended.
    const std::int64_t season = core->calendar.season();
    EXPECT_FALSE(status(winner).has("s_r_s"));

    // The second pass lets another season go by unaccepted: the news must stay and the coins must
    // not be paid again.
    for (int repeat = 0; repeat < 2; ++repeat) {
        wait(Calendar::daysPerSeason * dayMs);
        const Json news = status(winner);
        EXPECT_EQ(number(news["s_r_s"]), season);
        EXPECT_EQ(number(news["s_r_p"]), 1);
        EXPECT_EQ(number(news["s_r_cid"]), 31);
        EXPECT_EQ(account(winner).coins, Accounts::startingCoins + number(news["s_r_c"]));
    }
    post(winner, actions::rewardsAccepted, {{"id", season}});
    EXPECT_FALSE(status(winner).has("s_r_s"));
    // The winner's acceptance leaves the player's own news in place, while idle earned no
    // experience and so has none.
    EXPECT_EQ(number(status(player)["s_r_p"]), 2);
    EXPECT_FALSE(status(idle).has("s_r_s"));
}

}  // namespace
}  // namespace brambek::standin
