/*
 * Checks which tables the lobby lists, what makes them disappear and how players are ranked. A
 * host and a guest sign up before each test; tables are listed as the host sees them and
 * leaderboards are read as the guest. The tests move the server's time forward with wait, so the
 * expiry of premium, heartbeats and seasons depends on the exact sum of the waits in a test.
 */
#include "protocol/actions/account.h"
#include "tests/standin/standin_fixture.h"

namespace brambek::standin {
namespace {

using protocol::MessageID;
using testing::ElementsAre;
using testing::IsEmpty;

class LobbyTest : public StandinFixture {
protected:
    std::vector<TableID> listed(const protocol::LobbyFilter& filter = {}) {
        std::vector<TableID> ids;
        const Json reply = ask(host, actions::getLobby, getLobbyValues(filter));
        for (const Json& record : reply["lobby"]) ids.push_back(protocol::readTableRecord(record).value().id);
        return ids;
    }

    // Writes each row as name=score and ends with the rank of the guest, who is the one asking, as
    // in "host=2 guest=1 #2". A page without rows leaves only the rank.
    std::string ranking(const char* type, int page = 1) {
        const Json reply = ask(guest, actions::getCustomLeaderBoardJSONLimit, {{"type", type}, {"page", page}});
        std::string text;
        for (const Json& row : reply["global"]) text += *row["name"].asText() + "=" + *row["score"].asText() + " ";
        return text + "#" + reply["user"]["rank"].asText().value_or("");
    }

    const Caller host = newPlayer("host");
    const Caller guest = newPlayer("guest");
};

TEST_F(LobbyTest, ListsByTheFilterWithPremiumTablesFirst) {
    const Caller rich = newPlayer("rich");
    // The starting 10,000 coins would not cover the bet of the closed table.
    core->accounts.addCoins(rich.id, 10'000'000);
    core->accounts.setPremium(guest.id, 2, core->calendar.unixSeconds() + 30);
    const TableID plain = createTable(host, {.cards = 24, .permanentTrumpActive = true, .permanentTrump = 2});
    const TableID premium = createTable(guest, {.bet = 5000, .firstTurn = 2, .pointsToWin = 6});
    const TableID closed = createTable(rich, {.bet = 10'000'000, .pass = "007"});

    EXPECT_THAT(listed(), ElementsAre(premium, plain));
    EXPECT_THAT(listed({.isPrivate = true}), ElementsAre(closed));
    EXPECT_THAT(listed({.betMax = 2500}), ElementsAre(plain));
    EXPECT_THAT(listed({.card24 = false}), ElementsAre(premium));
    // A firstTurn of 2 stands for the ace, which rules the premium table out.
    EXPECT_THAT(listed({.firstTurnAce = false}), ElementsAre(plain));
    EXPECT_THAT(listed({.permanentTrumpActive = true, .permanentTrump = 2}), ElementsAre(plain));
    EXPECT_THAT(listed({.gamePointsToWin = 8}), IsEmpty());
    // The guest's premium runs out after these 30 seconds, and the tables fall back to the order
    // they were opened in. Both are still listed because a table lasts a minute without a
    // heartbeat.
    wait(30'000);
    EXPECT_THAT(listed(), ElementsAre(plain, premium));
}

TEST_F(LobbyTest, AHostHasOneTableWhichOnlyTheHostCanDestroy) {
    EXPECT_FALSE(protocol::isTableID(createTable(host, {.bet = 25'000})));
    EXPECT_FALSE(protocol::isTableID(createTable(host, {.cards = 36})));
    // The two refusals left no table behind, or this one would be refused as the host's second.
    const TableID id = createTable(host);
    EXPECT_EQ(createTable(host), "0");
    EXPECT_EQ(post(guest, actions::destroyGame, {{"id", id}}).status, 403);
    EXPECT_THAT(listed(), ElementsAre(id));

    post(host, actions::destroyGame, {{"id", id}});
    EXPECT_EQ(post(host, actions::findPlayerActiveGame).body, R"({"id":0})");
    EXPECT_NE(createTable(host), id);
}

TEST_F(LobbyTest, AWaitingTableGoesAMinuteAfterItsLastHeartbeat) {
    const TableID id = createTable(host);
    wait(40'000);
    post(host, actions::lastUpdateOnline, {{"id", id}});
    wait(59'000);
    // At 99 seconds the table lives by the host's heartbeat at 40. The guest's does not count, so
    // the table goes at 100 seconds and not at 159.
    post(guest, actions::lastUpdateOnline, {{"id", id}});
    EXPECT_THAT(listed(), ElementsAre(id));
    wait(1000);
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(LobbyTest, OnlyTheHostsWordOnTheRelayClosesATable) {
    const TableID id = createTable(host);
    const auto connection = subscribe(protocol::tableChannel(id));
    publish(connection, {MessageID::list_of_players, {}, "host"});
    publish(connection, {MessageID::game_closed, {}, "guest"});
    publish(subscribe(protocol::tableChannel("0" + id)), {MessageID::game_closed, {}, "guest"});
    EXPECT_THAT(listed(), ElementsAre(id));
    publish(connection, {MessageID::game_closed, {}, "host"});
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(LobbyTest, AJoinersTableIsReportedOnlyOnceItsMatchRuns) {
    const TableID id = createTable(host);
    post(host, actions::addOrRemoveUserToLobby, {{"opponentID", guest.id}, {"p1", 2}, {"p2", 1}, {"id", id}});
    EXPECT_EQ(ask(guest, actions::findPlayerActiveGame)["id"], 0);
    EXPECT_EQ(ask(host, actions::updateUserStatus)["bid"], 0);

    // Started directly on the core, without the start message a host would publish on the relay.
    core->tables.start(id, std::array{host.id, guest.id});
    EXPECT_EQ(ask(guest, actions::findPlayerActiveGame), Json::object({{"id", id}, {"s", 1}}));
    EXPECT_EQ(ask(guest, actions::updateUserStatus)["bid"], id);
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(LobbyTest, EachLeaderboardCountsItsOwnPeriod) {
    core->accounts.recordMatch(host.id, Outcome::win);
    core->accounts.recordMatch(host.id, Outcome::win);
    core->accounts.addExperience(host.id, 500);
    // A whole season passes: the host's two wins still count globally but no longer for the day,
    // and the 500 experience no longer for the season.
    wait(Calendar::daysPerSeason * Calendar::secondsPerDay * 1000);
    core->accounts.recordMatch(guest.id, Outcome::win);
    // A loss adds nothing to the score, so the host stays at 2 globally and at 0 for the day.
    core->accounts.recordMatch(host.id, Outcome::loss);
    core->accounts.addExperience(guest.id, 20);

    EXPECT_EQ(ranking("global"), "host=2 guest=1 #2");
    EXPECT_EQ(ranking("daily"), "guest=1 host=0 #1");
    EXPECT_EQ(ranking("seasons"), "guest=20 host=0 #1");
    EXPECT_EQ(ranking("global", 2), "#2");
}

}  // namespace
}  // namespace brambek::standin
