#include "protocol/table_options.h"

#include <gtest/gtest.h>

#include "base/form.h"
#include "protocol/actions/lobby.h"
#include "protocol/player_entry.h"
#include "protocol/signing.h"

namespace brambek::protocol {
namespace {

std::string bodyOf(const Action& action, const Values& values) {
    return requestBody(action, values, {7, "dev", "en", 0, SigningTexts{}});
}

const TableOptions privateTable{.bet = highestBet,
                                .cards = 24,
                                .firstTurn = 2,
                                .permanentTrumpActive = true,
                                .permanentTrump = 3,
                                .pointsToWin = 6,
                                .pass = "0042",
                                .disableChat = true,
                                .deckSortType = 2,
                                .lucySetting = 3,
                                .oldMode = true,
                                .hideRemainingCards = true,
                                .randomSeating = true,
                                .retakes = {false, true},
                                .face = 10,
                                .card = 12,
                                .board = 3};

TEST(TableOptions, ReachAJoinerUnchanged) {
    const std::string body = bodyOf(actions::createGame, createGameValues(privateTable));
    EXPECT_EQ(body,
              "action=createGame&cards=24&fcard=2&trump=3&bet=10000000000&points=6&private=0042&old_mode=1&hide_cards=1"
              "&random_seating=1&card=12&board=3&face=10&chat=1&retake=01000&lucy=3&hide_score=0&deck_sort=2&userid=7"
              "&ver=6.7");

    const Json listed = toJson(TableRecord{.id = "0012", .options = readCreateGame(Form::decode(body)).value()});
    const TableRecord record = readTableRecord(Json::decode(listed.dump())).value();
    EXPECT_EQ(record.id, "0012");
    EXPECT_EQ(record.optionsOver({}), privateTable);
}

TEST(TableOptions, OfAPublicTableLeaveOutWhatHasNoEffect) {
    const TableOptions options{.permanentTrump = 3, .oldMode = true, .hideRemainingCards = true};
    EXPECT_EQ(bodyOf(actions::createGame, createGameValues(options)),
              "action=createGame&cards=32&fcard=1&bet=500&points=12&card=1&board=1&face=1&chat=0&retake=00000&lucy=1"
              "&hide_score=0&deck_sort=1&userid=7&ver=6.7");
}

TEST(TableRecord, LeavesAnAbsentOptionAsItWasExceptSeatingAndTrump) {
    const auto record = readTableRecord(Json::decode(R"({"id": 5, "b": "2500", "rty": "0101"})")).value();
    const TableOptions joined = record.optionsOver(privateTable);
    EXPECT_EQ(joined.bet, 2500);
    EXPECT_EQ(joined.lucySetting, 3);
    EXPECT_TRUE(joined.oldMode);
    EXPECT_FALSE(joined.randomSeating);
    EXPECT_FALSE(joined.permanentTrumpActive);
    EXPECT_EQ(joined.retakes, Retakes{});
}

TEST(TableRecord, IsDroppedWhenAValueCouldNotBeShownOrPlayed) {
    const std::pair<const char*, Json> faults[] = {{"id", "../x"}, {"id", "0"}, {"c", 36}, {"pt", 5},      {"pnts", 7},
                                                   {"b", -1},      {"sd", 3},   {"lu", 0}, {"vf", "../x"}, {"pgp", ""}};
    for (const auto& [key, value] : faults) {
        EXPECT_FALSE(readTableRecord(toJson(TableRecord{.id = "1", .options = privateTable}).set(key, value))) << key;
    }
}

TEST(LobbyFilter, SendsOnlyItsRestrictions) {
    EXPECT_EQ(bodyOf(actions::getLobby, getLobbyValues({.permanentTrump = 3, .isPrivate = true})),
              "action=getLobby&min=500&max=5000000&private=1&ver=6.7&userid=7");
    const LobbyFilter narrow{1000, 2500, false, true, true, false, true, 2, 8};
    const std::string body = bodyOf(actions::getLobby, getLobbyValues(narrow));
    EXPECT_EQ(body, "action=getLobby&cards=32&fcard=1&trump=2&min=1000&max=2500&points=8&ver=6.7&userid=7");
    EXPECT_EQ(readGetLobby(Form::decode(body)), narrow);
}

TEST(PlayerEntries, AreRefusedWithABadOrRepeatedIdOrSlot) {
    EXPECT_EQ(readPlayerEntries(Json::decode(R"([{"uID": "5", "premium": true}])")).value()[0].premiumType, 1);
    for (const char* list : {R"([{"uID": "../5"}])", R"([{"uID": 5, "slot": 5}])", R"([{"uID": 5}, {"uID": 5}])",
                             R"([{"uID": 5, "slot": 1}, {"uID": 6, "slot": 1}])", R"({"a": {"uID": 5}})"}) {
        EXPECT_FALSE(readPlayerEntries(Json::decode(list))) << list;
    }
}

}  // namespace
}  // namespace brambek::protocol
