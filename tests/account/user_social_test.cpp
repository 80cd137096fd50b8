/*
 * Runs game clients that carry a platform player identity and checks which account they end up
 * with. A client reports its identity in chainAcc, and the reply can rename the player or move the
 * client to another account. The tests put the identity in a Config, let time pass with wait() and
 * then read the player's state.
 */
#include "services/user_social.h"

#include "shell/event_dispatcher.h"
#include "tests/account/account_games.h"

namespace brambek {
namespace {

// Clients built from this share the player ID G:17, which lets a second device be matched to the
// first.
Config signedInAs(std::string name, Phone phone = Phone::android) {
    return {.platform = phone, .gameServicesPlayerID = "G:17", .gameServicesPlayerName = std::move(name)};
}

TEST(GameServices, LeadTwoDevicesOfOnePlayerToOneAccount) {
    AccountGames games(2, signedInAs("Ivan"));
    games.wait(500);
    EXPECT_EQ(games.player(2).userID, games.player(1).userID);
    EXPECT_EQ(games.settings(2).getNumber("user_id"), games.player(1).userID);
    EXPECT_EQ(games.sent("checkUser", 2).size(), 1);
}

TEST(GameServices, AreReportedOnlyForAPlayerWhomThePlatformAccepts) {
    // An empty gctype means that no chainAcc goes out. The two-letter name passes on Android but
    // not on iOS, where the three-letter one does.
    const struct {
        Config config;
        std::optional<std::string> gctype;
    } cases[] = {
        {Config{}, std::nullopt},
        {signedInAs("Al"), "2"},
        {signedInAs("Al", Phone::ios), std::nullopt},
        {signedInAs("Ali", Phone::ios), "1"},
    };
    for (const auto& [config, gctype] : cases) {
        AccountGames games(1, config);
        games.wait(100);
        const auto sent = games.sent("chainAcc");
        EXPECT_EQ(sent.empty() ? std::nullopt : sent.front().get("gctype"), gctype);
    }
}

TEST(GameServices, SwitchOnlyAwayFromTheTableAndNeverOverAnEmailLogin) {
    AccountGames games(1, signedInAs("Ivan"));
    games.wait(100);
    const UserID own = games.player().userID;
    const UserID other = games.standin().accounts.create("Other", games.player().device_id);
    // The reply has to be in place before init() runs, and the wait gives it time to take effect.
    const auto hear = [&](const std::string& reply) {
        games.answer("chainAcc", reply);
        games.game().userSocial.init();
        games.wait(200);
    };
    const auto switchTo = [](UserID id) { return fmt::format(R"({{"new_id":"{}","new_login":"Other"}})", id); };
    games.player().isPremium = true;
    games.run("norewards\nhost");

    // An ID of 0 renames without switching. A reply that lacks either field changes nothing.
    hear(R"({"new_id":0,"new_login":"Renamed"})");
    hear(R"({"new_id":0})");
    hear(R"({"new_login":"Nobody"})");
    hear(switchTo(other + 1));
    hear(switchTo(other));
    EXPECT_EQ(games.player().playerName, "Renamed");
    EXPECT_EQ(games.player().userID, own);

    // The switch heard at the hosted table takes effect on leaving it, and premium does not carry
    // over.
    games.step("back");
    EXPECT_EQ(games.player().userID, other);
    EXPECT_FALSE(games.player().isPremium);

    games.player().isAuthorized = true;
    hear(switchTo(own));
    EXPECT_EQ(games.player().userID, other);
}

}  // namespace
}  // namespace brambek
