/*
 * Drives the lobby's filter and create-table dialogs by taps and drags, and compares what they
 * show with what reaches the server. The filter is judged by the newest getLobby request, the
 * create dialog by the table that the server then keeps for the player. Dialogs get 600 ms to open
 * or close before the next step.
 */
#include <gmock/gmock.h>

#include "shell/session.h"
#include "shell/settings.h"
#include "standin/core.h"
#include "tests/lobby/lobby_games.h"

namespace brambek::lobby {
namespace {

constexpr std::string_view openFilter = "tap image filter-btn \n wait 600";
constexpr std::string_view openCreate = "tap key create_game \n wait 600";

protocol::LobbyFilter askedFor(const Games& games) {
    // Needs at least one getLobby request already sent, as back() on an empty list is undefined.
    return protocol::readGetLobby(games.sent("getLobby").back());
}

/// Taps the create button, and gives the options that the server then holds.
std::optional<protocol::TableOptions> create(LobbyGames& games) {
    games.run("tap key create \n wait 600");
    const auto table = games.standin().tables.activeTableOf(games.user(1));
    return table ? std::optional(table->options) : std::nullopt;
}

void setBalance(LobbyGames& games, std::int64_t coins) {
    // The server's accounts and the client's secured setting hold the balance separately, so both
    // are set. The UPDATE has no WHERE and reaches every account.
    games.run(fmt::format("serversql 'UPDATE accounts SET coins = {0}' \n setsecured balance {0}", coins));
}

TEST(Filter, EveryControlNarrowsTheList) {
    LobbyGames games;
    games.run(openFilter);
    EXPECT_FALSE(games.game().onlineSecond.isOnline());
    // The upper handle goes to 5k, and then the lower one past it to 50k.
    games.run(R"(
        drag image bet-handle 600 220
        wait 200
        drag at 323 220 870 220
        tap image deck-32
        tap image first-card-jack
        tap key permanent_trump
        tap at 438 546
        tap image cup-6
        wait 400
        tap key apply_filter
        wait 1200)");
    // The handles may cross: the one left at 5k becomes the minimum and the one dragged to 50k the
    // maximum. The taps on the 32 deck and the jack turn those fields to false.
    EXPECT_EQ(askedFor(games), (protocol::LobbyFilter{.betMin = 5000,
                                                      .betMax = 50'000,
                                                      .card32 = false,
                                                      .firstTurnJack = false,
                                                      .permanentTrumpActive = true,
                                                      .permanentTrump = 3,
                                                      .gamePointsToWin = 6}));
    EXPECT_TRUE(games.game().onlineSecond.isOnline());

    // Reset followed by back, without applying, still asks with the cleared filter.
    games.run(fmt::format("{0} \n tap image reset-btn \n wait 400 \n back \n wait 600", openFilter));
    EXPECT_EQ(askedFor(games), (protocol::LobbyFilter{.betMax = 250'000}));
}

TEST(Filter, OnlyApplyingOutlastsTheVisit) {
    LobbyGames games;
    // Leaves for the menu and returns, so the lobby asks with whatever has outlasted the visit.
    const auto pointsOnNextVisit = [&] {
        games.run("scene menu \n lobby \n wait 1200");
        return askedFor(games).gamePointsToWin;
    };
    // Closing the dialog without a change still sends its 12 points for this visit; the next visit
    // is back at 0 and a limit of 1'000'000.
    games.run(fmt::format("{} \n back \n wait 600", openFilter));
    EXPECT_EQ(askedFor(games).gamePointsToWin, 12);
    EXPECT_EQ(pointsOnNextVisit(), 0);
    EXPECT_EQ(askedFor(games).betMax, 1'000'000);

    games.run(fmt::format("{} \n tap key apply_filter \n wait 600", openFilter));
    EXPECT_EQ(pointsOnNextVisit(), 12);
    EXPECT_EQ(askedFor(games).betMax, 200'000);
}

TEST(CreateGame, EveryControlReachesTheServerButPrivateOptionsNeedAPin) {
    LobbyGames games;
    setBalance(games, 5000);
    games.run("setting onlineCreateGameOldMode 1 \n setting onlineCreateGameRetakeType5 1");
    games.run(openCreate);
    games.run("tap key closed_game_small");
    games.typePin(1, "12");
    // After the PIN is typed, closed_game_small is tapped once more; the expected options below
    // name no PIN.
    games.run(R"(
        tap key closed_game_small
        drag image bet-handle 1100 220 1000
        tap image deck-24
        tap image first-card-jack
        tap image cup-8
        tap key permanent_trump
        wait 400)");
    const protocol::TableOptions expected{.bet = 5000,
                                          .cards = 24,
                                          .firstTurn = 1,
                                          .permanentTrumpActive = true,
                                          .permanentTrump = 3,
                                          .pointsToWin = 8,
                                          .deckSortType = 0,
                                          .retakes = {false, true, false, false, true},
                                          .face = 10,
                                          .card = 12};
    EXPECT_EQ(create(games), expected);
    // The client keeps the same options that the server received, and the bet is stored for the
    // next dialog.
    EXPECT_EQ(games.game().session.onlineSelectedGame, expected);
    EXPECT_EQ(games.game().settings.getNumber("onlineCreateGameBet"), 5000);
}

TEST(CreateGame, OnANarrowScreenThePointsCupsStandApart) {
    LobbyGames games(1, 1024);
    games.run(openCreate);
    std::vector<Rect> cups;
    for (const char* points : {"6", "8", "12"}) {
        const auto boxes = games.boxesOf(fmt::format("images/netplay/cup-{}.png", points));
        ASSERT_FALSE(boxes.empty()) << points;
        cups.push_back(boxes.front());
    }
    EXPECT_TRUE(cups[0].intersected(cups[1]).empty());
    EXPECT_TRUE(cups[1].intersected(cups[2]).empty());
}

TEST(CreateGame, TheStakeIsTheOneThatTheSliderShows) {
    // With 10'000'000 the marks run 500, 2.5k and on to 2.5m: a stored 1000 falls to 500, a stored
    // 5'000'000 to the top mark. A balance of 900 cannot pay 1000 and takes 500; one of 1000 just
    // can.
    const struct {
        std::int64_t balance;
        std::int64_t stored;
        std::int64_t stake;
    } cases[] = {{10'000'000, 1000, 500}, {10'000'000, 5'000'000, 2'500'000}, {900, 1000, 500}, {1000, 1000, 1000}};
    LobbyGames games;
    for (const auto& [balance, stored, stake] : cases) {
        setBalance(games, balance);
        games.run(fmt::format("setting onlineCreateGameBet {} \n {}", stored, openCreate));
        EXPECT_EQ(create(games).value().bet, stake);
        // Leaves the room, since an open table would stand in the way of the next create.
        games.run("back \n wait 600");
    }
}

TEST(CreateGame, MaintenanceAndThenAShortBalanceRefuse) {
    LobbyGames games;
    // One coin below the lowest bet of 500, so both obstacles hold at first and the maintenance
    // notice must win.
    setBalance(games, 499);
    games.game().session.serverIsOnline = false;
    games.run(openCreate);
    EXPECT_FALSE(create(games));
    games.run("until key technical_maintenance 0 \n back \n wait 600");

    games.game().session.serverIsOnline = true;
    EXPECT_FALSE(create(games));
    EXPECT_TRUE(games.sees("key not_enough_vadudezezur_to_create_the_game"));
}

}  // namespace
}  // namespace brambek::lobby
