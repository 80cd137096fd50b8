#include <gmock/gmock.h>

#include "protocol/table_options.h"
#include "screens/common/lobby_events.h"
#include "services/server_events.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "tests/lobby/lobby_games.h"

namespace brambek::lobby {
namespace {

using protocol::MessageID;
using testing::Contains;
using testing::ElementsAre;

/// The server lists tables whose hosts are named "Host" and the id. An id from 90 is a premium table's.
class Tables : public LobbyGames {
public:
    void list(std::initializer_list<int> ids, std::int64_t bet = 500) {
        Json records = Json::array();
        for (const int id : ids) {
            records.push(protocol::toJson(protocol::TableRecord{.id = std::to_string(id),
                                                                .premium = id >= 90,
                                                                .hostName = fmt::format("Host{}", id),
                                                                .options = {.bet = bet}}));
        }
        answer("getLobby", Json::object({{"lobby", records}}).dump());
    }

    void refresh() { run("tap image refresh-btn \n wait 1000"); }

    void announce(MessageID id, Json value = {}) {
        standin().relay.publish(protocol::lobbyChannel(false), {id, std::move(value)});
        wait(400);
    }
    void count(int id, int players) {
        announce(MessageID::players_at_table, Json::object({{"tID", id}, {"q", players}}));
    }

    /// From top to bottom.
    std::vector<std::string> hosts() {
        // Keyed by height on the screen, since `look` gives the nodes in drawing order. Two hosts
        // on the same line would fall together into one entry.
        std::map<double, std::string> byLine;
        const Json screen = run("look");
        for (const Json& node : screen["nodes"]) {
            const std::string text = node["text"].asText().value_or("");
            if (text.starts_with("Host")) byLine[*node["y"].asNumber()] = text;
        }
        std::vector<std::string> names;
        for (const auto& [line, name] : byLine) names.push_back(name);
        return names;
    }

    bool joins() {
        run("tap text Host \n wait 600");
        return isInRoom(1);
    }
};

// Tables that stay keep their places: the second answer has 91 before 90 and 3 before 2, yet 90
// and 2 remain ahead of the newcomers. Table 1 is gone from the answer and so from the board.
TEST(TablesBoard, AMergeKeepsTheOrderAndPutsPremiumTablesAboveTheOthers) {
    Tables tables;
    tables.list({90, 1, 2});
    tables.refresh();
    tables.list({91, 90, 3, 2});
    tables.announce(MessageID::game_created);
    EXPECT_THAT(tables.hosts(), ElementsAre("Host90", "Host91", "Host2", "Host3"));
    EXPECT_THAT(tables.texts(), Contains("?").Times(2));

    // An answer that is not JSON leaves the four rows as they were instead of emptying the board.
    tables.answer("getLobby", "<html>");
    tables.announce(MessageID::game_closed);
    EXPECT_EQ(tables.hosts().size(), 4);
}

TEST(TablesBoard, ABlockThatIsTappedWhileItGrowsStillReachesItsSize) {
    Tables tables;
    tables.run("wait 2000");
    tables.list({1}, 1'000'000);
    // Published directly, because `announce` waits 400 ms and the block could be past its growth
    // by then. The bet of 1'000'000 is beyond the balance, so a tap that lands shows the refusal
    // and does not leave the lobby.
    tables.standin().relay.publish(protocol::lobbyChannel(false), {MessageID::game_created});
    tables.run("until text Host1 \n wait 80 \n tap image table-block");
    tables.run("until key not_enough_vadudezezur_to_join_the_game \n wait 300 \n back \n wait 600");
    // Its left end.
    tables.run("tap at 740 232 \n until key not_enough_vadudezezur_to_join_the_game 1000");
}

TEST(TablesBoard, ALongListScrollsToItsLastTable) {
    Tables tables;
    tables.list({1, 2, 3, 4, 5, 6, 7, 8});
    tables.refresh();
    tables.count(8, 1);
    tables.run("drag text Host5 900 100 \n wait 2000 \n tap text Host8 \n until key players_found \n wait 300");
    EXPECT_EQ(tables.game().online.currentChannel(), protocol::tableChannel("8"));
}

TEST(TablesBoard, ATableCanBeJoinedOnceItsHostHasReportedAFreeSeat) {
    Tables tables;
    tables.list({1});
    tables.refresh();
    EXPECT_FALSE(tables.joins());
    // Four players fill the table and -1 is no possible count, so neither offers a seat; the 3
    // below leaves one.
    for (const int players : {4, -1}) {
        tables.count(1, players);
        EXPECT_FALSE(tables.joins());
    }
    tables.count(1, 3);
    // A drag that starts on the block must not count as a tap.
    tables.run("drag text Host1 900 400 \n wait 1500");
    EXPECT_FALSE(tables.isInRoom(1));
    EXPECT_TRUE(tables.joins());
}

TEST(TablesBoard, TheBalanceMustCoverTheBet) {
    Tables tables;
    tables.list({1}, 2500);
    tables.refresh();
    // One player is reported, so that only the balance can refuse: 2499 is a coin short of 2500,
    // and an equal balance is enough.
    tables.count(1, 1);
    tables.run("setsecured balance 2499");
    EXPECT_FALSE(tables.joins());
    tables.run("until key not_enough_vadudezezur_to_join_the_game \n back \n wait 600 \n setsecured balance 2500");
    EXPECT_TRUE(tables.joins());
}

// A pt of 5 or a c of 36 drops the whole record. The third keeps its row despite a pret of 8, a gs
// of -5 and a bet sent as text, and no problem is reported.
TEST(TablesBoard, RecordsOutOfRangeAreLeftOut) {
    Tables tables;
    tables.answer("getLobby", R"({"lobby": [{"id": "1", "p1n": "Host1", "pt": 5}, {"id": "2", "p1n": "Host2", "c": 36},
                                            {"id": "3", "p1n": "Host3", "pret": 8, "gs": -5, "b": "1000"}]})");
    tables.refresh();
    EXPECT_THAT(tables.hosts(), ElementsAre("Host3"));
    EXPECT_THAT(tables.problems(), testing::IsEmpty());
}

TEST(TablesBoard, TheTabTappedLastWins) {
    LobbyGames games;
    games.standin().tables.open(games.user(1), {});
    // There is no wait between the taps: an answer for the first tab may come after the second is
    // chosen, and must not fill its list.
    games.run("tap key open_games \n tap key closed_games \n wait 1000");
    EXPECT_FALSE(games.sees("image table-block"));
    EXPECT_EQ(games.game().onlineSecond.currentChannel(), protocol::lobbyChannel(true));
}

TEST(Leaderboard, PagesAndTabsAskForTheirRows) {
    constexpr std::string_view action = "getCustomLeaderBoardJSONLimit";
    LobbyGames games;
    EXPECT_TRUE(games.sees("text XP"));
    // The lobby itself has asked for seasons page 1. From there top stays on 1, down gives 2 and
    // 3, top goes back one page to 2, and the new tab starts again at 1.
    for (const char* arrow : {"top", "down", "down", "top"})
        games.run(fmt::format("tap image arrow-to-{} \n wait 400", arrow));
    games.run("tap key today \n wait 100");
    EXPECT_TRUE(games.sees("key victories"));

    std::string asked;
    for (const Form& form : games.sent(action)) asked += fmt::format("{}{} ", *form.get("type"), *form.get("page"));
    EXPECT_EQ(asked, "seasons1 seasons1 seasons2 seasons3 seasons2 daily1 ");
}

// The own row counts even when the global list is empty. Its rank of 1000 appears as +999.
TEST(Leaderboard, TheOwnRowBringsTheNickname) {
    LobbyGames games;
    games.answer("getCustomLeaderBoardJSONLimit", R"({"global": [], "user": {"rank": 1000, "name": "Renamed"}})");
    games.run("tap key total \n until text +999 500");
    EXPECT_EQ(games.game().player.playerName, "Renamed");
    EXPECT_EQ(games.game().settings.getText("username"), "Renamed");
}

TEST(LobbyHeader, FollowsThePlayersState) {
    LobbyGames games;
    Game& game = games.game();
    game.player.isPremium = true;
    game.player.premiumType = 2;
    game.session.levelRewards = game.session.playerNotifications = 1;
    game.session.starterPack.timeLeft = 100;
    game.eventDispatcher.dispatch(UpdatePremium{});
    game.eventDispatcher.dispatch(UpdateLevelRewards{});
    // Two notifications but one reset: the icon must go at once, not count down.
    for (int twice = 0; twice < 2; ++twice) game.eventDispatcher.dispatch(AddProfileNotification{});
    for (const char* image : {"profile-vip-btn", "chest-btn-act", "starter-pack-btn", "friends/exl"}) {
        EXPECT_TRUE(games.sees(fmt::format("image {}", image))) << image;
    }
    EXPECT_FALSE(games.sees("image bram-prem-btn"));

    game.eventDispatcher.dispatch(ResetNotificationIcon{});
    EXPECT_FALSE(games.sees("image friends/exl"));
}

}  // namespace
}  // namespace brambek::lobby
