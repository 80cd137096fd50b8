#include <fmt/format.h>

#include "engine/stage.h"
#include "platform/device.h"
#include "services/chat.h"
#include "services/lobby_api.h"
#include "services/online.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "tests/online/online_games.h"

namespace brambek {
namespace {

using protocol::MessageID;

// Forty minutes of game time, 2,400,000 ms; a match that is not over by then fails the test.
constexpr double matchLimitMs = 40 * 60'000;
constexpr std::int64_t startingCoins = standin::Accounts::startingCoins;

/// What the matches of one test have passed through.
struct Seen {
    int agreedActions = 0;
    bool voidDeal = false;
    bool capture = false;
};

/// Plays the match out, and compares the four tables whenever they have all taken the same action.
void playAndCompare(OnlineGames& games, Seen& seen) {
    // The round and action compared last. It starts at zero, as action 0 means that nothing has
    // been done in the round yet.
    std::pair last{0, 0};
    // The condition is used as a polling hook: it compares as a side effect and turns true when
    // the match is booked or a comparison has failed, so a mismatch stops the wait at once.
    ASSERT_TRUE(games.soon(
        [&] {
            const table::TableReport first = games.report(1);
            const std::pair stamp{first.state.round, first.online->turnID};
            for (const int number : games.everyone) {
                const table::TableReport each = games.report(number);
                const std::string& status = each.online->gameStatus;
                // While cards are being dealt the games may be at different points of it, so
                // nothing is compared. Waiting for a deck after a void deal, when `drawTries` is
                // above 0, does count.
                const bool isDealing = status == "draw" || (status == "waiting_for_deck" && !each.state.drawTries);
                if (isDealing || stamp != std::pair{each.state.round, each.online->turnID}) return games.ended();
            }
            seen.voidDeal |= first.state.drawTries > 0;
            seen.capture |= games.status(1) == "results" && games.sees("key kocherga_wins");
            // `exchange` stores the new stamp even when the comparison is skipped. With {1, 4}
            // stored, the first poll at {1, 5} goes on to compare and the next one at {1, 5} does
            // not, so each action is counted once.
            if (std::exchange(last, stamp) == stamp || stamp.second == 0) return games.ended();
            for (const int number : {2, 3, 4}) EXPECT_EQ(games.commonView(number), games.commonView(1));
            ++seen.agreedActions;
            return testing::Test::HasFailure();
        },
        matchLimitMs));
}

class WholeMatches : public testing::TestWithParam<int> {};

TEST_P(WholeMatches, AllFourTablesAgreeAfterEveryActionAndTheStakesMoveOnce) {
    OnlineGames games(GetParam());
    // Two games get different display settings, which must leave the common view as it is.
    games.run("@2 setting old_animaton_and_card_layout 1 \n @3 setting show_hints 1");
    games.autoplay(true);
    Seen seen;
    // Whether a void deal, a capture or an exchange comes up depends on the cards, so matches are
    // added until each has occurred, with ten as the limit.
    for (int match = 0; !seen.voidDeal || !seen.capture || !games.count(MessageID::exchange_cards); ++match) {
        ASSERT_LT(match, 10);
        const std::array before{games.coins(1), games.coins(2), games.coins(3), games.coins(4)};
        games.sitDown({.cards = GetParam(), .firstTurn = 1 + match % 2, .retakes = {true, true, true, true, true}});
        playAndCompare(games, seen);
        ASSERT_FALSE(HasFailure());

        // Game 1 speaks for seats 1 and 3. If it won, games 1 and 3 must each gain 500 and games 2
        // and 4 each lose 500.
        const bool hostWon = games.game(1).settings.isOn("playerWinning");
        for (const int number : games.everyone) {
            const bool won = hostWon == (number % 2 == 1);
            EXPECT_EQ(games.game(number).settings.isOn("last_network_game_status"), won);
            EXPECT_EQ(games.game(number).settings.getText("active_game_channel"), "no");
            EXPECT_EQ(games.coins(number), before[number - 1] + (won ? 500 : -500));
        }
    }
    // These five kinds of message are what counts as an action at the table.
    int actions = 0;
    for (const MessageID id : {MessageID::set_trump, MessageID::put_card_on_table, MessageID::want_my_last_trump,
                               MessageID::exchange_cards, MessageID::player_wont_exchange}) {
        actions += games.count(id);
    }
    // Equal numbers mean that no action slipped by between two polls and that none was sent twice.
    EXPECT_EQ(seen.agreedActions, actions);
    // No game had to ask for a snapshot, so all of them kept up by the messages alone.
    EXPECT_EQ(games.count(MessageID::sync), 0);
}

INSTANTIATE_TEST_SUITE_P(BothDecks, WholeMatches, testing::Values(24, 32));

TEST(OnlineEnd, ASeatWhoseTimeRunsOutLosesForItsTeamAndItsPartnerGetsTheStakeBack) {
    OnlineGames games;
    games.sitDown({.bet = 1000});
    ASSERT_TRUE(games.soon([&] { return games.status(1) == "set_suite"; }));
    const int idler = games.mover();
    // The seat opposite: 1 gives 3, 2 gives 4, 3 gives 1 and 4 gives 2.
    const int partner = (idler + 1) % 4 + 1;
    // Nobody plays automatically here, so the match can only end by the clock, which needs more
    // than the usual 30 seconds.
    ASSERT_TRUE(games.soon([&] { return games.ended(); }, 70'000));

    EXPECT_FALSE(games.sees("key choose_suite", idler));
    // Leaves time for a second booking to show up in the coins.
    games.wait(20'000);
    for (const int number : games.everyone) {
        // With a stake of 1000 the idler pays, the partner ends where it began and both opponents
        // gain. The partner still has not won, as only a change above 0 counts.
        const int change = number == idler ? -1000 : number == partner ? 0 : 1000;
        EXPECT_EQ(games.coins(number), startingCoins + change) << number;
        EXPECT_EQ(games.game(number).settings.isOn("playerWinning"), change > 0);
        EXPECT_EQ(games.game(number).settings.getNumber("currentBid"), 1000);
        // The match is counted in `online_games`, which `ended` has just read, but not among the
        // wins and losses.
        EXPECT_EQ(games.game(number).settings.getInt("wins") + games.game(number).settings.getInt("loses"), 0);
        EXPECT_EQ(games.client(number).device.vibrations > 0, number == idler);
    }
}

TEST(OnlineEnd, ALeaverEndsTheMatchOnceAndNothingLateTakesTheResultsAway) {
    OnlineGames games;
    games.sitDown();
    ASSERT_TRUE(games.soon([&] { return games.status(1) == "set_suite"; }));
    // The late trump below has to come from the seat whose turn it is, or it could be refused for
    // that reason alone.
    const protocol::GlobalSeat chooser = static_cast<protocol::GlobalSeat>(games.mover());
    games.wait(2000);

    // All three are in the queue before the first is handled.
    destroyOnlineGame(games.game(3), games.tableID);
    // The server has dropped the table by now, so the two messages that follow are late ones.
    ASSERT_TRUE(games.until([&] { return !games.standin().tables.find(games.tableID); }));
    games.announce(toEnvelope(protocol::TableAction{chooser, protocol::SetTrump{rules::Suit::clubs}, {{1, 1}}}));
    games.announce(toEnvelope(protocol::GameEnded{{0, 12}}));
    games.wait(3000);

    ASSERT_TRUE(games.ended());
    // Seat 3 left and pays, its partner at seat 1 gets the stake back, and seats 2 and 4 win.
    const std::array changes{0, 500, -500, 500};
    for (const int number : games.everyone) {
        EXPECT_EQ(games.coins(number), startingCoins + changes[number - 1]);
        EXPECT_EQ(games.game(number).settings.isOn("playerWinning"), number % 2 == 0);
        // The late choice of trump has not moved the table on.
        EXPECT_EQ(games.status(number), "set_suite");
        EXPECT_TRUE(games.sees("image images/results/bg.jpg", number));
    }
}

TEST(OnlinePlay, OnlyTheMoverPlaysAndNotOnceTheDealIsOver) {
    OnlineGames games;
    // With a permanent trump the deal reaches the turns without anybody choosing a suit.
    games.sitDown({.firstTurn = 2, .permanentTrumpActive = true, .permanentTrump = 3});
    ASSERT_TRUE(games.soon([&] { return games.status(1) == "turns"; }));
    games.wait(2000);
    // Drags each wanted card from the game's own hand to the middle. It walks through one report
    // taken at the start, so cards that leave the hand meanwhile do not disturb the loop.
    const auto dropEveryCard = [&](int number, auto wanted) {
        for (const rules::CardRow& row : games.report(number).cards) {
            if (row.player != rules::Seat::one || row.inPlay != rules::InPlay::inHand || !wanted(row.card)) continue;
            games.attempt(fmt::format("@{} drag card {} 683 300 50", number, row.card.id()));
            games.wait(350);
        }
    };
    // The mover tries too, so at this point the ace of diamonds is the only card left that it
    // could play.
    for (const int number : games.everyone)
        dropEveryCard(number, [](auto card) { return card != rules::aceOfDiamonds; });
    EXPECT_EQ(games.count(MessageID::put_card_on_table), 0);
    games.run(fmt::format("@{} tap card 17 \n wait 200", games.mover()));
    EXPECT_EQ(games.count(MessageID::put_card_on_table), 1);

    // After a capture the hands are still full, and the host's seat is shown as the one to move.
    games.autoplay(true);
    // A round that was played out leaves no cards in hand; results with cards still held mean a
    // capture.
    const auto isCaptured = [&] {
        const table::TableReport seen = games.report(1);
        return seen.online->gameStatus == "results" &&
               std::ranges::count(seen.cards, rules::InPlay::inHand, &rules::CardRow::inPlay);
    };
    // The body runs only when a match has ended without a capture, and starts another one.
    for (int match = 0; games.soon([&] { return isCaptured() || games.ended(); }, matchLimitMs) && !isCaptured();) {
        ASSERT_LT(++match, 10);
        games.sitDown();
    }
    // Keeps the next deal from game 1, so that it stays where the capture left it.
    games.loseIncoming[1] = [](const protocol::Envelope& message) { return message.isFromServer(); };
    games.autoplay(false);
    games.wait(1000);
    // Now snapshots get through as well. The resumed game takes one and shows the finished deal as
    // waiting for the deck, still with cards in hand.
    games.loseIncoming[1] = [](const protocol::Envelope& message) {
        return message.isFromServer() && message.action != MessageID::sync_info;
    };
    games.run("@1 suspend \n @1 resume \n wait 1000");
    ASSERT_EQ(games.status(1), "waiting_for_deck");
    const std::string before = games.commonView(1);
    // This time no card is held back, and still nothing may change.
    dropEveryCard(1, [](auto) { return true; });
    EXPECT_EQ(games.commonView(1), before);
}

TEST(OnlineChat, ReachesTheOthersEvenWhileTheyWaitForASnapshot) {
    OnlineGames games;
    games.sitDown();
    games.wait(7000);
    // Without its snapshot game 4 stays in the waiting state after it resumes, which is the state
    // the chat has to get through.
    games.loseIncoming[4] = [](const protocol::Envelope& message) { return message.action == MessageID::sync_info; };
    games.run("@4 suspend \n @4 resume \n wait 200");
    games.game(2).online.publish(MessageID::chatmessage, chatMessageValue(games.game(2).player, 1, "Salem", 0));
    std::vector<std::string> heard;
    for (const int number : games.everyone) {
        // The message is already published, but it is delivered only when time runs, so listeners
        // added now still hear it.
        games.game(number).eventDispatcher.on<ShowChatMessage>(games, [&, number](const ShowChatMessage& message) {
            heard.push_back(fmt::format("{} {}", number, message.text));
        });
    }
    games.wait(500);
    // The order of arrival does not matter. Game 2 is missing from the list because the sender
    // does not hear itself.
    std::ranges::sort(heard);
    EXPECT_EQ(heard, (std::vector<std::string>{"1 Salem", "3 Salem", "4 Salem"}));
}

}  // namespace
}  // namespace brambek
