#include "tools/drive/guests.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/stage.h"
#include "platform/files.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "tests/support/games.h"
#include "tests/support/process.h"

namespace brambek {
namespace {

// The small deck and the low target keep a match short. The settings are written before the
// restart, so the game that hosts has started with them.
constexpr std::string_view shortMatch =
    "setting onlineCreateGameCards 24 \n setting onlineCreateGamePointsToWin 6 \n restart \n host \n autoplay on \n";

TEST(Guests, JoinOnePersonsTableMatchAfterMatch) {
    Games games({.count = 4, .standin = true});
    drive::Guests guests(games.world(), 2);
    // Gives up after 600 steps. The condition is evaluated once more for the result, so one that
    // acts, like the tapping below, may act again.
    const auto attendUntil = [&](const std::function<bool()>& condition) {
        for (int step = 0; step < 600 && !condition(); ++step) guests.step();
        return condition();
    };
    for (const int match : {1, 2, 3}) {
        games.run(shortMatch);
        ASSERT_TRUE(attendUntil([&] { return games.game().settings.getInt("online_games") == match; }));
        // The server's account and the game's own settings are counted separately; both must equal
        // the match number, so a result missed or booked twice shows on either side.
        const auto account = games.standin().accounts.find(games.game().player.userID);
        EXPECT_EQ(account->wins + account->loses, match);
        EXPECT_EQ(games.game().settings.getInt("wins") + games.game().settings.getInt("loses"), match);

        // The results, then the experience, and the way back.
        ASSERT_TRUE(attendUntil([&] { return games.sees("image netplay/close-btn"); }));
        EXPECT_EQ(games.game().settings.getNumber("playerScore"), account->experience);
        ASSERT_TRUE(attendUntil([&] {
            // Taps as part of the condition, once per step, until the menu is reached. The menu
            // button is tapped without looking whether it is there, hence `attempt`.
            games.attempt(games.sees("image netplay/close-btn") ? "tap image netplay/close-btn"
                                                                : "tap image netplay/menu-btn");
            return games.game().stage.scenes.currentName() == "menu";
        }));
    }
}

/// The one test on the wall clock: it mostly sleeps, for two or three minutes.
TEST(SeparateProcesses, PlayAMatchOverRealSockets) {
    const std::string bin = installedResourceFolder() + "/../bin";
    const TemporaryFolder folder;
    const std::string& home = folder.path();
    // Port 0 lets the system pick free ports, and the redirected output tells which ones they are.
    const Process standin(fmt::format("{}/brambek-standin --port 0 --relay-port 0 >{}/ports", bin, home));
    Json ports;
    // The file may be missing or half written at first, so it is read again until it decodes to an
    // object.
    ASSERT_TRUE(
        eventually([&] { return (ports = Json::decode(readWholeFile(home + "/ports").value_or(""))).isObject(); }));
    const Json config = Json::object({{"baseDomains", Json::array({"http://127.0.0.1:" + *ports["http"].asText()})}});
    std::ofstream(home + "/config.json") << config.dump();

    const std::string drive = fmt::format("{}/brambek-drive --realtime --config {}/config.json", bin, home);
    // Three guests and the host make the four players.
    const Process guests(fmt::format("{} --guests --clients 3 --home {}/guests", drive, home));
    // The last command prints the number of booked matches, which is how the output comes to end
    // in "1".
    const Finished host = runProgram(fmt::format("{} --home {}/host", drive, home),
                                     std::string(shortMatch) + R"(until scene gamenetwork 90000
                                                                  until key total_score 200000
                                                                  until image results/bg.jpg 600000
                                                                  until image netplay/close-btn
                                                                  noproblems
                                                                  setting online_games)");
    EXPECT_EQ(host.status, 0) << host.output << host.errors;
    EXPECT_THAT(host.output, testing::EndsWith("\"1\"}\n"));
}

}  // namespace
}  // namespace brambek
