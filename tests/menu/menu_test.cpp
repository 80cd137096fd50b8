#include <gmock/gmock.h>

#include "engine/stage.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/sounds.h"
#include "tests/support/games.h"
#include "toolkit/screen.h"

namespace brambek {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class Menu : public testing::Test {
protected:
    explicit Menu(const GamesOptions& options = {}) : games(options) { games.run("until scene menu \n wait 500"); }

    // Goes through `games.game()` at each call and keeps no reference, so it also reaches the
    // right game after a `restart`.
    Settings& settings() { return games.game().settings; }
    const std::string& scene() { return games.game().stage.scenes.currentName(); }

    Games games;
};

class ConnectedMenu : public Menu {
protected:
    ConnectedMenu() : Menu({.standin = true}) {}
};

TEST_F(Menu, WithoutAServerOnlineEndsInAMessageAndTheMenuStaysUsable) {
    // The message has to stand for at least 1900 ms and be gone within 400 ms more, so its life is
    // pinned from both sides.
    games.run("tap key ONLINE \n until key connection_failed \n wait 1900");
    EXPECT_TRUE(games.sees("key connection_failed"));
    games.run("gone key connection_failed 400 \n tap key start_game \n until key PLAY 500 \n noproblems");
}

TEST_F(ConnectedMenu, OnlineSetsTheAccountUpFirstWhenTheStartCouldNot) {
    games.run("link down \n restart \n until scene menu");
    // Waiting for the attempt to finish first makes the next check mean that it failed, not that
    // it is still running.
    ASSERT_TRUE(games.until([&] { return !games.game().session.isUserIniting; }));
    ASSERT_FALSE(games.game().session.userInited);
    Game& game = games.game();
    // An empty screen takes the place of the lobby, so only the way there is tested. It is
    // registered after the restart, on the game that will use it.
    game.stage.scenes.add("lobby", [&game] { return std::make_unique<Screen>(game); });
    games.run("link up \n tap key ONLINE \n until scene lobby");
    EXPECT_FALSE(games.sees("key checking_online_connection"));
}

TEST_F(Menu, AnOutdatedGameIsOnlyToldToUpdate) {
    games.game().session.gameLastVersion = false;
    games.run("tap key ONLINE \n until key update_game_to_last_verstion_to_play_online_mode 500");
    EXPECT_FALSE(games.sees("key checking_online_connection"));
}

TEST_F(ConnectedMenu, OfTwoBigButtonsTappedTogetherOnlyTheFirstActs) {
    // No wait stands between the taps, so the second comes before the first has had time to cover
    // the other button.
    games.run("tap key start_game \n tap key ONLINE \n wait 1000");
    EXPECT_EQ(scene(), "menu");
    EXPECT_TRUE(games.sees("key PLAY"));
}

TEST_F(Menu, TheVersionLineFollowsTheAccount) {
    EXPECT_TRUE(games.sees("text 'A/en. User ID: ----'"));
    games.game().player.userID = 4711;
    // The id was written straight into the player, so this event is what tells the menu that the
    // account has changed.
    games.game().eventDispatcher.dispatch(UpdateUID{});
    EXPECT_TRUE(games.sees("text 'A/en. user ID: 4711'"));
}

TEST_F(Menu, TheSoundSwitchSurvivesARestart) {
    games.run("tap image sound-on \n wait 300");
    EXPECT_FALSE(games.game().sounds.soundsEnabled);
    games.run("restart \n until scene menu");
    EXPECT_FALSE(games.sees("image sound-on"));
    games.run("tap image sound-off \n wait 300");
    EXPECT_TRUE(games.game().sounds.soundsEnabled);
    EXPECT_TRUE(settings().isOn("sound"));
}

TEST_F(Menu, ResettingTheStatisticsClearsOnlyWinsAndLosses) {
    games.run("setting wins 41 \n setting loses 17 \n setting draws 3 \n tap image main_menu/stat \n wait 700");
    // 41 wins and 17 losses make 58; the 3 draws are left out here, but they are all that
    // `getTotalGames` finds after the reset.
    EXPECT_TRUE(games.sees("text 58"));
    games.run("tap key statistics_reset \n gone key statistics_title 500");
    EXPECT_EQ(settings().getTotalGames(), 3);
}

TEST_F(Menu, LinksOpenInTheBrowser) {
    games.run(R"(tap image main_menu/vk
                 tap image main_menu/about
                 wait 700
                 tap key privacy_policy
                 tap key terms_of_use
                 wait 300)");
    EXPECT_THAT(
        games.client().device.openedUrls,
        ElementsAre(EndsWith("/community.html"), EndsWith("/privacy_policy.html"), EndsWith("/terms_of_use.html")));
}

TEST_F(Menu, NotificationsAreOfferedAfterTheFirstMatchUntilAnswered) {
    EXPECT_FALSE(games.sees("key allow_notifications"));
    games.run("setting wins 1 \n scene menu \n wait 300");

    // The window covers the start button, but not the icons beside it.
    games.run("tap at 683 399 \n tap image sound-on \n wait 600");
    // The first tap fell on the window, so the start button did nothing, while the tap on the
    // sound icon got through.
    EXPECT_FALSE(games.sees("key PLAY"));
    EXPECT_FALSE(settings().isOn("sound"));

    games.run("tap key sure \n gone key allow_notifications 600 \n scene menu \n wait 300");
    EXPECT_THAT(games.client().device.requestedPermissions, ElementsAre(Permission::notifications));
    EXPECT_FALSE(games.sees("key allow_notifications"));
}

TEST_F(ConnectedMenu, TheNotificationPromptStandsOverTheNews) {
    // Three wins bring up the prompt and the server supplies the news, so both windows are open at
    // once after the restart.
    games.run("setting wins 3 \n restart \n until scene menu \n wait 1000");
    ASSERT_TRUE(games.sees("key doNotShow"));
    games.run("tap key sure \n gone key allow_notifications 600");
    EXPECT_THAT(games.client().device.requestedPermissions, ElementsAre(Permission::notifications));
    EXPECT_TRUE(games.sees("key doNotShow"));

    // Clearing the stored answer makes the prompt come up again, this time to be closed with the
    // back key.
    games.run("setting allow_notifications_request 0 \n restart \n until scene menu \n wait 1000");
    ASSERT_TRUE(games.sees("key allow_notifications"));
    games.run("back \n gone key allow_notifications 600");
    EXPECT_TRUE(games.sees("key doNotShow")) << "the back key closes the window on top";
}

}  // namespace
}  // namespace brambek
