#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "screens/chat/chat_panel.h"
#include "services/user_social.h"
#include "shell/session.h"
#include "standin/core.h"
#include "tests/lobby/lobby_games.h"

namespace brambek::lobby {
namespace {

using protocol::MessageID;
using testing::ElementsAre;

class Room : public LobbyGames {
public:
    /// Game 1 hosts, and the next ones join until `seated` are at the table.
    Room(int count, int seated) : LobbyGames(count) {
        // The channel is known only once game 1 hosts. It is kept because tests need it for
        // messages and comparisons later.
        on(1, "host");
        channel = game().online.currentChannel();
        for (int number = 2; number <= seated; ++number) on(number, "join");
    }

    /// As anybody on the table's channel could.
    void forge(MessageID id, Json value = {}) {
        standin().relay.publish(channel, {id, std::move(value)});
        wait(500);
    }

    std::string channel;
};

// Needs four games that are about to start. The result is by game, not by seat: 1, 3, 2, 4 means
// that game 2 sits at seat 3, opposite the host. A game without a table counts as 0.
std::vector<int> globalSeats(LobbyGames& games) {
    std::vector<int> seats;
    for (int number = 1; number <= 4; ++number) games.on(number, "until scene gamenetwork 7000");
    games.wait(3000);
    for (int number = 1; number <= 4; ++number) {
        seats.push_back(games.on(number, "table")["state"]["globalSeat"].asInt().value_or(0));
    }
    return seats;
}

TEST(WaitingRoom, FourStartAtAPublicTableWithPartnersOpposite) {
    Room room(4, 4);
    EXPECT_THAT(globalSeats(room), ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(room.client(3).device.vibrations, 1);
    EXPECT_THAT(room.problems(), testing::IsEmpty());
}

TEST(WaitingRoom, APrivateTableAsksForItsPinAndCarriesItsOptions) {
    LobbyGames games(4);
    games.on(1, {"setting onlineCreateGameCards 24", "setting onlineCreateGameHideRemainingCards 1"});
    for (int number = 2; number <= 4; ++number) games.on(number, {"tap key closed_games", "wait 600"});
    games.hostPrivate(1, "0417");

    // The PIN is text: its leading nought counts.
    games.on(2, {"tap image table-block", "wait 300"});
    games.typePin(2, "417");
    EXPECT_TRUE(games.sees("key wrong_password", 2));
    // The pad stays open after a wrong PIN, so the second try is typed without another tap on the
    // table.
    games.typePin(2, "0417");
    for (const int number : {3, 4}) {
        games.on(number, "tap image table-block");
        games.typePin(number, "0417");
    }
    EXPECT_TRUE(games.sees("key hide_remaining_cards", 4));
    EXPECT_EQ(games.game(4).session.onlineSelectedGame.cards, 24);
    EXPECT_THAT(globalSeats(games), ElementsAre(1, 3, 2, 4));
}

TEST(WaitingRoom, RandomSeatingMovesEverybodyButTheHost) {
    LobbyGames games(1);
    Scope listening;
    std::set<std::vector<UserID>> orders;
    // Listens on the relay for start_game, whose playersList is the seating. The set drops
    // repeated orders.
    games.standin().relay.heard.connect(listening, [&](const std::string&, const protocol::Envelope& message) {
        if (message.action != MessageID::start_game) return;
        std::vector<UserID> order;
        for (const Json& seat : message.value["playersList"]) order.push_back(seat["uID"].asInt64().value_or(0));
        EXPECT_EQ(order.at(0), games.user(1));
        orders.insert(order);
    });
    games.run("setting onlineCreateGameRandomSeating 1");
    for (int match = 0; match < 4; ++match) {
        games.run("host");
        const std::string channel = games.game().online.currentChannel();
        for (const int guest : {7, 8, 9}) {
            games.standin().relay.publish(channel, {MessageID::take_me_in, Json::object({{"uID", guest}})});
        }
        games.run("until scene gamenetwork 6000 \n wait 100");
        // A table left open would stand in the way of hosting the next match.
        games.standin().tables.close(protocol::tableOfChannel(channel).value());
    }
    // Three guests can sit in six orders. If these are equally likely, all four matches agree in
    // one run of 216.
    EXPECT_GT(orders.size(), 1);
}

TEST(WaitingRoom, ARoomThatGoesWithItsSceneGivesUpItsSeatOrItsTable) {
    Room room(2, 2);
    room.on(2, {"scene menu", "wait 500"});
    // The request is read from game 1: the host reports the guest's leaving, here caused by a
    // change of scene without back.
    EXPECT_EQ(room.lastSent("addOrRemoveUserToLobby", "p2"), "-1");
    room.on(1, {"scene menu", "wait 500"});
    EXPECT_FALSE(room.standin().tables.activeTableOf(room.user(1)));
}

TEST(WaitingRoom, AFifthPlayerIsSentBackWithoutAWord) {
    Room room(5, 3);
    // One seat is left and both ask for it 50 ms apart; game 4 gets it, and game 5 sees the room
    // open and close again.
    room.run("@4 tap image table-block \n wait 50 \n @5 tap image table-block");
    room.on(5, {"until key players_found", "gone key players_found 2000"});
    EXPECT_FALSE(room.sees("key host_added_you_to_blacklist", 5));
    room.on(4, "until scene gamenetwork 6000");
    EXPECT_EQ(room.scene(5), "lobby");
}

TEST(WaitingRoom, ABlackListedPlayerIsToldSo) {
    Room room(2, 1);
    room.game().session.blacklistedPlayers.push_back(room.user(2));
    room.on(2, {"until image table-block", "wait 300", "tap image table-block", "until key host_added_you_to_blacklist",
                "gone key players_found"});
    EXPECT_THAT(room.sent("addOrRemoveUserToLobby"), testing::IsEmpty());
}

TEST(WaitingRoom, ADepartureStopsTheCountdownAndItsSlotGoesToTheNext) {
    Room room(4, 4);
    // Seven seconds outlast the countdown, so a start that had not been cancelled would have moved
    // the others to the match.
    room.on(2, {"back", "wait 7000"});
    for (const int number : {1, 3, 4}) EXPECT_TRUE(room.isInRoom(number)) << number;
    EXPECT_FALSE(room.sees("image countdown"));

    // 3.5 seconds after the seat is filled again the host is still in the room, so the countdown
    // began afresh. Game 2 gets seat 3 back and the others keep theirs.
    room.on(2, {"join", "wait 3500"});
    EXPECT_TRUE(room.isInRoom(1));
    EXPECT_THAT(globalSeats(room), ElementsAre(1, 3, 2, 4));
}

TEST(WaitingRoom, AGuestWhoseLinkWasLongDownComesBackAndPlays) {
    // The others join either right after the link drops or only after the return. In both cases
    // game 2 ends up at seat 3.
    for (const bool meanwhile : {false, true}) {
        SCOPED_TRACE(meanwhile ? "the others sat down meanwhile" : "the others sat down afterwards");
        Room room(4, 2);
        const auto othersSitDown = [&room] {
            for (const int number : {3, 4}) room.on(number, "join");
        };
        room.on(2, "link down");
        if (meanwhile) othersSitDown();
        // Longer than the table's channel waits before it gives up on its own.
        room.on(2, {"wait 60000", "link up", "wait 5000"});
        if (!meanwhile) othersSitDown();
        EXPECT_THAT(globalSeats(room), ElementsAre(1, 3, 2, 4));
    }
}

TEST(WaitingRoom, AGuestWhoCannotBeHeardGivesUpTheSeatUntilBack) {
    Room room(4, 2);
    // Who was last seated or unseated, and with what value: -1 takes the seat away, 1 gives it.
    const auto lastSeatChange = [&room] {
        return std::pair(room.lastSent("addOrRemoveUserToLobby", "opponentID"),
                         room.lastSent("addOrRemoveUserToLobby", "p2"));
    };
    const std::string absent = std::to_string(room.user(2));
    room.on(2, "link down");
    room.wait(15000);
    EXPECT_EQ(lastSeatChange(), std::pair(absent, std::string("-1")));
    for (const int number : {3, 4}) room.on(number, "join");
    // Three present and one absent do not start the match, even after 20 seconds.
    room.wait(20000);
    for (const int number : {1, 3, 4}) EXPECT_TRUE(room.isInRoom(number)) << number;

    room.on(2, {"link up", "wait 10000"});
    EXPECT_EQ(lastSeatChange(), std::pair(absent, std::string("1")));
    // Games 3 and 4 came while the seat was free, so the check is only that the four seats differ,
    // not who has which.
    const auto seats = globalSeats(room);
    EXPECT_THAT(std::set(seats.begin(), seats.end()), ElementsAre(1, 2, 3, 4));
}

TEST(WaitingRoom, AGuestWhoseLinkWasDownWhileTheHostClosedIsToldSoOnItsReturn) {
    // Within the time that the table's channel keeps trying on its own, and past it.
    for (const int outageMs : {20000, 60000}) {
        SCOPED_TRACE(outageMs);
        Room room(2, 2);
        room.on(2, "link down");
        room.on(1, {"back", "wait 1000"});
        room.on(2, {fmt::format("wait {}", outageMs), "link up", "wait 5000"});
        EXPECT_TRUE(room.sees("key host_closed_the_game", 2));
        EXPECT_FALSE(room.isInRoom(2));
        EXPECT_EQ(room.game(2).online.currentChannel(), "");
        EXPECT_EQ(room.game(2).onlineSecond.currentChannel(), protocol::lobbyChannel(false));
    }
}

TEST(WaitingRoom, AGuestWhoseLinkWasDownFindsItsPrivateOrHighStakesTableAndGetsTheSeatBack) {
    // A guest that looked for its table only in the usual public list would miss both: one is
    // private, the other stakes 10'000'000.
    const struct {
        const char* table;
        std::function<void(LobbyGames&)> seat;
    } cases[] = {
        {"private",
         [](LobbyGames& games) {
             games.on(2, {"tap key closed_games", "wait 600"});
             games.hostPrivate(1, "25");
             games.on(2, {"tap image table-block", "wait 300"});
             games.typePin(2, "25");
         }},
        {"a bet above the list's usual range",
         [](LobbyGames& games) {
             games.run("serversql 'UPDATE accounts SET coins = 100000000'");
             for (const int number : {1, 2}) games.on(number, {"setsecured balance 100000000", "scene menu"});
             games.on(1, {"setting onlineCreateGameBet 10000000", "host"});
             games.on(2, "join");
             EXPECT_EQ(games.game(2).session.onlineSelectedGame.bet, 10'000'000);
         }},
    };
    for (const auto& [table, seat] : cases) {
        SCOPED_TRACE(table);
        LobbyGames games(2);
        seat(games);
        games.on(2, {"link down", "wait 20000", "link up", "wait 5000"});
        EXPECT_TRUE(games.isInRoom(2));
        EXPECT_EQ(games.lastSent("addOrRemoveUserToLobby", "p2"), "1");
        // Three reports: seated, given up during the outage, seated again. The private table is
        // found again without the PIN being typed a second time.
        EXPECT_EQ(games.sent("addOrRemoveUserToLobby").size(), 3);
    }
}

TEST(WaitingRoom, AHostWhoseLinkWasDownKeepsTheGuests) {
    Room room(4, 2);
    room.on(1, {"wait 5000", "link down", "wait 20000", "link up", "wait 10000"});
    for (const int number : {3, 4}) room.on(number, "join");
    EXPECT_THAT(globalSeats(room), ElementsAre(1, 3, 2, 4));
}

TEST(WaitingRoom, OnANarrowScreenALongNameTakesTwoLinesAndTheCountdownAndTheNotesKeepClear) {
    LobbyGames room(4, 1024);
    room.game(3).player.playerName = "The Magnificent Ivan of Tula";
    room.on(1, "host");
    for (int number = 2; number <= 4; ++number) room.on(number, "join");
    room.on(1, "until image countdown");

    EXPECT_THAT(room.boxesOf("The Magnificent Ivan of Tula"), testing::IsEmpty());
    for (const std::string_view line : {"The Magnificent", "Ivan of Tula"}) {
        const auto boxes = room.boxesOf(line);
        ASSERT_FALSE(boxes.empty()) << line;
        EXPECT_GE(boxes.back().height(), 12) << line;
    }
    // Each number grows from its resting size as it fades, so the smallest seen in a second is that size.
    std::optional<Rect> medallion;
    // Sixty steps of 17 ms make 1020 ms, just over the second that is needed to see a number at
    // its smallest.
    for (int frame = 0; frame < 60; ++frame, room.wait(17)) {
        for (const Rect& box : room.boxesOf("images/search/countdown.png")) {
            if (!medallion || box.width() < medallion->width()) medallion = box;
        }
    }
    ASSERT_TRUE(medallion);
    for (const char* board : {"images/search/team-own.png", "images/search/team-other.png"}) {
        for (const Rect& box : room.boxesOf(board)) EXPECT_TRUE(box.intersected(*medallion).empty()) << board;
    }
    ASSERT_FALSE(room.boxesOf("modules/chat/chat-window.png").empty());
    const auto notes = room.boxesOf("images/search/note-wide.png");
    ASSERT_FALSE(notes.empty());
    for (const Rect& note : notes) EXPECT_LT(note.right, 1024 - chat::closedFrameWidth);
}

TEST(WaitingRoom, AHostWhoClosesTellsTheJoinersTheLobbyAndTheServer) {
    Room room(3, 2);
    // Seen first, so that its absence later is due to the closing.
    ASSERT_TRUE(room.sees("image table-block", 3));
    room.on(1, {"back", "wait 1000"});
    EXPECT_TRUE(room.sees("key host_closed_the_game", 2));
    EXPECT_FALSE(room.isInRoom(2));
    EXPECT_FALSE(room.sees("image table-block", 3));
    EXPECT_FALSE(room.standin().tables.activeTableOf(room.user(1)));
}

TEST(WaitingRoom, StrangersCanNeitherUnseatNorCloseNorStart) {
    Room room(2, 2);
    const std::vector<protocol::PlayerEntry> four{{.uID = 7}, {.uID = room.user(2)}, {.uID = 8}, {.uID = 9}};
    // These messages name real players or a full table, yet come from neither the guest nor the
    // host. The ids inside a message do not prove its sender, so game 2 must keep its seat through
    // all six.
    room.forge(MessageID::i_am_outta, Json::object({{"uID", room.user(2)}}));
    room.forge(MessageID::i_am_outta, Json::object({{"uID", room.user(1)}}));
    room.forge(MessageID::list_of_players, Json::object({{"players", protocol::toJson(four)}}));
    room.forge(MessageID::start_game, Json::object({{"playersList", protocol::toJson(four)}}));
    room.forge(MessageID::you_are_not_wanted_here,
               Json::object({{"uID", room.user(2)}, {"dID", room.game(2).online.ownerID}}));
    room.forge(MessageID::game_closed);

    EXPECT_TRUE(room.isInRoom(2));
    EXPECT_FALSE(room.sees("text PLayer", 2));
    // The one request is the original seating of game 2.
    EXPECT_EQ(room.sent("addOrRemoveUserToLobby").size(), 1);
}

TEST(WaitingRoom, UnsoundRequestsForASeatAreDropped) {
    Room room(1, 1);
    // An id that is no number, a negative id, a slot past the table's four, and an entry that is
    // no object.
    for (const char* entry : {R"({"uID": "../../x"})", R"({"uID": -4})", R"({"uID": 7, "slot": 9})", "[]"}) {
        room.forge(MessageID::take_me_in, Json::decode(entry));
    }
    EXPECT_THAT(room.sent("addOrRemoveUserToLobby"), testing::IsEmpty());

    // A sound id and slot are enough: the odd level and premiumType do not cost the guest the
    // seat.
    room.forge(MessageID::take_me_in,
               Json::decode(R"({"uID": 7, "nick": "Odd", "slot": 1, "level": 99999999, "premiumType": 77})"));
    EXPECT_TRUE(room.sees("text Odd"));
    EXPECT_EQ(room.lastSent("addOrRemoveUserToLobby", "p1"), "2");
    EXPECT_THAT(room.problems(), testing::IsEmpty());
}

TEST(WaitingRoom, TheHostAnnouncesOnTheChannelOfItsTableWhateverTheListDoes) {
    LobbyGames games(2);
    // The list has not connected yet when the room opens, and would go to the private channel.
    games.on(1, {"tap key create_game", "tap key closed_games", "wait 600", "tap key create", "wait 2000"});
    games.on(2, {"tap image refresh-btn", "wait 600", "join"});
    // The one seat request shows that game 2 found the table in the public list and that the host
    // heard it ask.
    EXPECT_EQ(games.sent("addOrRemoveUserToLobby").size(), 1);
}

TEST(WaitingRoom, TheHostAnswersTheLobbyOnceInFiveSecondsAndKeepsItsTableAlive) {
    Room room(1, 1);
    Scope listening;
    int answers = 0;
    room.standin().relay.heard.connect(listening, [&](const std::string&, const protocol::Envelope& message) {
        answers += message.action == MessageID::players_at_table;
    });
    // Requests go out at 0, 1, 2 and 3 seconds: no answer by second 4, one by 5.2, and none
    // unasked in the next 65. The table stays open on the server all the same.
    for (int second = 0; second < 4; ++second) {
        room.standin().relay.publish(protocol::lobbyChannel(false), {MessageID::request_table_info});
        room.wait(1000);
    }
    EXPECT_EQ(answers, 0);
    room.wait(1200);
    EXPECT_EQ(answers, 1);
    room.wait(65'000);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(room.standin().tables.activeTableOf(room.user(1)));
}

TEST(WaitingRoom, AResumeReturnsToATableOnlyWhileThePlayerSitsAtIt) {
    Room room(2, 2);
    room.on(2, {"suspend", "resume", "wait 1000"});
    EXPECT_EQ(room.game(2).online.currentChannel(), room.channel);

    // After back the player no longer sits at the table, so the resume must not rejoin it.
    room.on(2, {"back", "wait 1500", "suspend", "resume", "wait 1000"});
    EXPECT_EQ(room.game(2).online.currentChannel(), "");
    EXPECT_EQ(room.game(2).onlineSecond.currentChannel(), protocol::lobbyChannel(false));
}

TEST(WaitingRoom, APlayerWithAnActiveTableIsLedBackToItOrToALivelyList) {
    LobbyGames games(2);
    // Opened on the server alone, so the client's own taps have not led to it and the create below
    // opens no room.
    const auto table = games.standin().tables.open(games.user(1), {});
    games.on(1, {"tap key create_game", "wait 600", "tap key create", "wait 1500"});
    EXPECT_FALSE(games.isInRoom(1));
    games.on(2, "host");
    // Both open tables have the bet 500: the player's own and the one that game 2 has just opened,
    // so the list still follows the news.
    EXPECT_THAT(games.texts(), testing::Contains("500").Times(2));

    // Once the table is started, the same taps lead into the match.
    games.standin().tables.start(table.id, std::array{games.user(1)});
    games.on(1, {"tap key create_game", "wait 600", "tap key create", "until scene gamenetwork 1000"});
}

TEST(WaitingRoom, AHostToldOfATableElsewhereSitsInTheRoomUntilItCloses) {
    LobbyGames games(1);
    // The server gives no new table and names no active one, so there is nothing to lead the
    // player back to and the room opens.
    games.answer("createGame", "0");
    games.answer("findPlayerActiveGame", R"({"id": 0})");
    games.on(1, {"tap key create_game", "wait 600", "tap key create", "wait 1500"});
    ASSERT_TRUE(games.isInRoom(1));
    EXPECT_TRUE(games.game().userSocial.isAtOnlineTable());
    games.on(1, {"back", "wait 1000"});
    EXPECT_FALSE(games.game().userSocial.isAtOnlineTable());
}

TEST(WaitingRoom, ChatTravelsBetweenThePlayers) {
    Room room(2, 2);
    room.on(1, {"tap image chat-icon", "wait 800"});
    // Sent under the id 7, which has no seat here; the chat shows it all the same.
    room.forge(MessageID::chatmessage, Json::object({{"text", "Welcome"}, {"n", "Olga"}, {"uID", 7}, {"t", 1}}));
    room.on(1, {"until text Welcome 2000", "tap text ;-)", "type Thanks", "enter"});
    room.on(2, {"tap image chat-icon", "until text Thanks 3000"});
}

}  // namespace
}  // namespace brambek::lobby
