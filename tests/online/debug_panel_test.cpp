/// The debug panel of the table with a server, where only the buttons' own game deals.

#include <fmt/format.h>

#include "shell/player.h"
#include "tests/online/online_games.h"

namespace brambek {
namespace {

using protocol::MessageID;

TEST(LiveDebugPanel, TakesASeatDealsTheTestDeckAtHomeAndStartsOnlyByMessage) {
    OnlineGames games(7);
    games.run("@2 onlinetable server debug \n @2 scene gamenetwork \n wait 1500 \n @2 tap text 2 \n wait 300");
    EXPECT_EQ(games.game(2).player.userID, 2);
    EXPECT_EQ(games.report(2).online->globalSeat, 2);
    EXPECT_EQ(games.count(MessageID::my_global_id_is), 1);

    // All before the start-data wait asks the absent server for a snapshot, which would cut the deal short.
    games.run("@2 tap text \"SET CARDS\" \n wait 4500");
    EXPECT_EQ(games.count(MessageID::get_deck), 1);
    rules::CardSet hand;
    for (const rules::CardRow& row : games.report(2).cards) {
        if (row.player == rules::Seat::one && row.inPlay == rules::InPlay::inHand) hand |= row.card;
    }
    rules::CardSet expected;
    for (const int id : {15, 57, 25, 36, 59, 17}) expected |= rules::Card::withId(id);
    EXPECT_EQ(hand, expected);

    games.run("@2 tap text \"START NEW GAME\" \n wait 2000");
    EXPECT_EQ(games.count(MessageID::start_new_game), 2);
    EXPECT_EQ(games.count(MessageID::get_deck), 1);
}

}  // namespace
}  // namespace brambek
