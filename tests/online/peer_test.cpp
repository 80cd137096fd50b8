/// The table without a server, at which the host deals and every game reports the result itself.

#include <fmt/format.h>

#include "engine/stage.h"
#include "platform/device.h"
#include "protocol/peer_messages.h"
#include "services/online.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "tests/online/online_games.h"

namespace brambek {
namespace {

using namespace protocol;

// In milliseconds of game time, so forty minutes.
constexpr double matchLimitMs = 40 * 60'000;
constexpr std::int64_t startingCoins = standin::Accounts::startingCoins;
constexpr std::string_view peerScene = "gamenetwork_old";

/// What the matches of one test have passed through.
struct Seen {
    int comparisons = 0;
    bool voidDeal = false;
    bool capture = false;
};

/// Compares the four tables whenever they have all taken the same card, until the match is over.
void playAndCompare(OnlineGames& games, Seen& seen, const std::function<void()>& meanwhile = {}) {
    std::pair last{0, 0};
    // Polls through `soon` and compares as a side effect. The result is true both when the match
    // is over and when a comparison has failed, so the caller has to check for failures itself.
    EXPECT_TRUE(games.soon(
        [&] {
            const table::TableReport first = games.report(1);
            // Both flags are noted before the tables are checked for being in step, as neither
            // state has the status "turns" that the comparison asks for.
            seen.voidDeal |= first.state.drawTries > 0;
            seen.capture |= games.status(1) == "results" && games.sees("key kocherga_wins");
            const std::pair stamp{first.state.round, first.online->turnID};
            for (const int number : games.everyone) {
                const table::TableReport each = games.report(number);
                // Only games that are in play and have the same round and action are compared. One
                // that is behind or reconnecting puts the comparison off to a later poll.
                if (each.online->gameStatus != "turns" || stamp != std::pair{each.state.round, each.online->turnID})
                    return games.ended();
            }
            // The stamp is stored in any case, so polling the same action again does not compare
            // it twice. Action 0 is skipped, as no card has been played by then.
            if (std::exchange(last, stamp) == stamp || stamp.second == 0) return games.ended();
            for (const int number : {2, 3, 4}) EXPECT_EQ(games.commonView(number), games.commonView(1));
            ++seen.comparisons;
            // Called after the count has gone up, so the callback can pick its moment by number.
            // It may let time pass, although it runs inside a poll.
            if (meanwhile) meanwhile();
            return testing::Test::HasFailure();
        },
        matchLimitMs));
}

/// What a game has reported of its last match, with the fields that every game must agree on.
std::string reportOf(OnlineGames& games, int number, std::size_t matches) {
    const std::vector<Form> reports = games.sent("setGameResult", number);
    // The reports add up over the matches of a test. A wrong number is returned as text, so the
    // comparison fails and shows how many there were.
    if (reports.size() != matches) return fmt::format("{} reports", reports.size());
    std::string text;
    for (const char* field :
         {"id", "p1", "p2", "p3", "p4", "m1", "m2", "m3", "m4", "s1", "s2", "s3", "s4", "r", "status", "team"}) {
        // A missing field becomes "?". Each entry ends in a space, so that a search for "status=2
        // " cannot match a longer number, and the team comes last, where the tests look for it
        // with `ends_with`.
        text += fmt::format("{}={} ", field, reports.back().get(field).value_or("?"));
    }
    return text;
}

class PeerMatches : public testing::TestWithParam<int> {};

TEST_P(PeerMatches, FourGamesPlayMatchesThroughAReconnectionAgreeOnEachResultAndTheFirstReportSettlesIt) {
    OnlineGames games(GetParam(), std::string(peerScene));
    games.autoplay(true);
    Seen seen;
    // Goes on until the matches have together shown a void deal, a capture and an exchange, which
    // depend on the cards; eleven matches are the most.
    for (std::size_t match = 1;
         match == 1 || !seen.voidDeal || !seen.capture || !games.count(MessageID::exchange_cards); ++match) {
        ASSERT_LT(match, 12);
        const std::array before{games.coins(1), games.coins(2), games.coins(3), games.coins(4)};
        // Odd and even matches differ: the first starts at seat 2 and goes to 12 points, the
        // second starts at seat 1 and goes to 6.
        games.sitDown({.bet = 1000,
                       .cards = GetParam(),
                       .firstTurn = 1 + static_cast<int>(match % 2),
                       .pointsToWin = 6 + 6 * static_cast<int>(match % 2),
                       .retakes = {true, true, true, true, true}});
        // The list is never cleared, so its length must equal the match number. Only the host may
        // report the start; the guests' lists stay empty.
        ASSERT_TRUE(games.soon([&] { return games.sent("setGameStarted", 1).size() == match; }));
        for (const int number : {2, 3, 4}) EXPECT_TRUE(games.sent("setGameStarted", number).empty());

        const int comparisons = seen.comparisons;
        playAndCompare(games, seen, [&] {
            // In the first match, right after the sixth comparison, game 3 loses its link for nine
            // seconds while the others go on.
            if (match == 1 && seen.comparisons == 6) games.run("@3 link down \n wait 9000 \n @3 link up");
        });
        // `playAndCompare` also returns after a mismatch, when the match is not over and the
        // checks below would only add noise.
        ASSERT_FALSE(HasFailure());
        // More than six comparisons in this match; in the first that means at least one after the
        // break, so game 3 has found its way back into step.
        EXPECT_GT(seen.comparisons, comparisons + 6);
        ASSERT_TRUE(games.ended());
        // Gives the other games time to send their reports too, and the server time to pay out.
        games.wait(2000);

        const std::string report = reportOf(games, 1, match);
        EXPECT_THAT(report, testing::HasSubstr("status=2 "));
        // The winning team is read from the host's report, and team 1 is that of seats 1 and 3.
        const bool hostWon = report.ends_with("team=1 ");
        for (const int number : games.everyone) {
            EXPECT_EQ(reportOf(games, number, match), report) << number;
            const bool won = hostWon == (number % 2 == 1);
            EXPECT_EQ(games.game(number).settings.isOn("last_network_game_status"), won) << number;
            EXPECT_EQ(games.game(number).settings.getText("active_game_channel"), "no") << number;
            // Four equal reports arrive, but the stake of 1000 may move only once.
            EXPECT_EQ(games.coins(number), before[number - 1] + (won ? 1000 : -1000)) << number;
        }
    }
    // Game 3 can only have caught up by asking for a snapshot, so at least one request must have
    // been sent.
    EXPECT_GT(games.count(MessageID::sync), 0);
}

INSTANTIATE_TEST_SUITE_P(BothDecks, PeerMatches, testing::Values(24, 32));

TEST(PeerEnd, ASeatWhoseClockRunsOutLosesForItsTeamEveryGameReportsItOnceAndThePartnerGetsTheStakeBack) {
    OnlineGames games(8, std::string(peerScene));
    games.sitDown({.bet = 1000});
    ASSERT_TRUE(games.soon([&] { return games.status(1) == "set_suite"; }));
    const int idler = games.mover();
    // The seat opposite the idler: 1 and 3 belong together, as do 2 and 4.
    const int partner = (idler + 1) % 4 + 1;
    ASSERT_TRUE(games.soon([&] { return games.ended(); }, 70'000));
    // There is no referee at this table, so the games themselves have to say that the time is up.
    EXPECT_GT(games.count(MessageID::timeout), 0);
    games.wait(3000);

    const std::string report = reportOf(games, 1, 1);
    // The report marks the idler by its `s` field and the partner by its `m` field. For an idler
    // at seat 2 it must contain "s2=4 " and "m4=1 ".
    EXPECT_THAT(report, testing::HasSubstr(fmt::format("s{}=4 ", idler)));
    EXPECT_THAT(report, testing::HasSubstr(fmt::format("m{}=1 ", partner)));
    EXPECT_THAT(report, testing::HasSubstr("status=4 "));
    for (const int number : games.everyone) {
        EXPECT_EQ(reportOf(games, number, 1), report) << number;
        // The idler loses the stake, the partner gets it back and both opponents win, although
        // four reports came in.
        const int change = number == idler ? -1000 : number == partner ? 0 : 1000;
        EXPECT_EQ(games.coins(number), startingCoins + change) << number;
        // An exact number, so a warning that goes on after the match has ended would fail here as
        // well.
        EXPECT_EQ(games.client(number).device.vibrations, number == idler ? 11 : 0) << number;
    }
}

TEST(PeerEnd, ALeaverEndsTheMatchAtTheOthersWhoReportItOnce) {
    OnlineGames games(9, std::string(peerScene));
    games.sitDown({.bet = 1000});
    games.autoplay(true);
    games.wait(15'000);
    // As the game at global seat 4 says when it gives up on its link.
    games.loseIncoming[4] = [](const Envelope& message) { return message.isFromServer(); };
    games.announce(toEnvelope(IAmExited{games.game(4).player.userID}));
    // `ended` cannot be used here, since it would wait for game 4 as well.
    ASSERT_TRUE(games.soon([&] {
        return std::ranges::all_of(std::array{1, 2, 3},
                                   [&](int number) { return games.game(number).settings.getInt("online_games") == 1; });
    }));
    games.wait(3000);
    const std::string report = reportOf(games, 1, 1);
    // Both 3 and 5 are accepted for the leaver and for the status. The team must be 1, as seat 4
    // plays for the other side.
    EXPECT_THAT(report, testing::MatchesRegex(".* s1=0 s2=0 s3=0 s4=[35] .* status=[35] team=1 "));
    for (const int number : {2, 3}) EXPECT_EQ(reportOf(games, number, 1), report) << number;
    // A reason to end that comes after the end must not bring a second report from anyone.
    games.announce(toEnvelope(Timeout{games.game(2).player.userID}));
    games.wait(1000);
    for (const int number : {1, 2, 3}) EXPECT_EQ(games.sent("setGameResult", number).size(), 1) << number;
}

TEST(PeerStart, AGuestThatNeverAnswersCallsTheMatchOffForEveryoneAndOnlyTheGuestsAskForTheTableToGo) {
    OnlineGames games(1, std::string(peerScene));
    // Game 4 can still send but hears nothing, so the host's call for the players stays
    // unanswered.
    games.loseIncoming[4] = [](const Envelope&) { return true; };
    games.sitDown();
    // Nothing may show after 10.1 seconds, and the message must be there after 11.1, so the host's
    // patience ends between the two.
    games.wait(10'100);
    EXPECT_FALSE(games.sees("key one_of_the_players_left_the_game", 1));
    games.wait(1000);
    for (const int number : {1, 2, 3}) EXPECT_TRUE(games.sees("key one_of_the_players_left_the_game", number));
    // One game calls the match off and the others follow its message without repeating it.
    EXPECT_EQ(games.count(MessageID::game_failed_to_start), 1);
    EXPECT_TRUE(games.sent("destroyGame", 1).empty());
    for (const int number : {2, 3}) EXPECT_EQ(games.sent("destroyGame", number).size(), 1) << number;
    EXPECT_TRUE(games.sent("setGameStarted", 1).empty());
    // Time enough for a late start or payment to show; the stakes must not have been touched.
    games.wait(12'000);
    for (const int number : games.everyone) EXPECT_EQ(games.coins(number), startingCoins) << number;
}

TEST(PeerStart, OnceTheMatchIsUnderWayAStrangersCallingItOffChangesNothing) {
    OnlineGames games(2, std::string(peerScene));
    games.sitDown();
    ASSERT_TRUE(games.soon([&] { return games.status(1) == "set_suite"; }));
    // The same message that ends the wait for players must be ignored once the trump is being
    // chosen.
    games.announce(toEnvelope(GameFailedToStart{}));
    games.wait(1000);
    for (const int number : games.everyone) {
        EXPECT_EQ(games.status(number), "set_suite") << number;
        EXPECT_FALSE(games.sees("key one_of_the_players_left_the_game", number));
        EXPECT_TRUE(games.sent("destroyGame", number).empty());
    }
    EXPECT_TRUE(games.agree());
}

TEST(PeerRecovery, AGameThatRejoinedTellsTheNextAskerThatTheMatchIsUnderWay) {
    OnlineGames games(3, std::string(peerScene));
    games.sitDown();
    games.autoplay(true);
    games.wait(20'000);
    // `rejoin` waits for the scene with a server, so the steps are written out here. The restarted
    // game is told to use the peer table before it enters the lobby, and it needs its autoplay
    // switched on again.
    games.run("@3 restart \n @3 until scene menu \n @3 onlinetable peer \n @3 scene lobby \n @3 until scene " +
              std::string(peerScene) + " \n @3 autoplay on");
    ASSERT_TRUE(games.soon([&] { return games.status(3) == "turns" && games.agree(); }));

    // Only the game that rejoined can answer the next request.
    const std::string rejoined = games.game(3).online.ownerID;
    // Drops the snapshots of all games but the one that rejoined, so the recovery of game 4
    // depends on that answer alone.
    games.loseIncoming[4] = [rejoined](const Envelope& message) {
        return message.action == MessageID::sync_info && message.ownerID != rejoined;
    };
    games.run("@4 suspend \n wait 2000 \n @4 resume");
    // Had the answer said that no match was under way, game 4 would remain in
    // "waiting_for_players".
    ASSERT_TRUE(games.soon([&] { return games.status(4) != "waiting_for_players" && games.agree(); }));
    games.loseIncoming[4] = {};
    Seen seen;
    // Playing the match out with comparisons shows that both recovered games keep in step, not
    // just that they caught up once.
    playAndCompare(games, seen);
    EXPECT_TRUE(games.ended());
}

TEST(PeerRecovery, AMessageOutOfRangeOrOutOfTurnIsNotAppliedAndBringsASnapshot) {
    OnlineGames games(4, std::string(peerScene));
    games.sitDown({.cards = 24});
    ASSERT_TRUE(games.soon([&] { return games.status(1) == "set_suite"; }));
    games.wait(1000);
    // Only game 2 hears them, so that the others can answer its requests.
    for (const int number : {1, 3, 4}) {
        // They lose what is announced but still hear each other and game 2, so their tables stay
        // right and can serve as the source of the snapshot.
        games.loseIncoming[number] = [](const Envelope& message) { return message.isFromServer(); };
    }
    const std::string before = games.commonView(2);
    const int syncs = games.count(MessageID::sync);
    // Builds the envelope by hand, so that it can carry numbers that a real game would not send.
    const auto card = [](int id, int tID) {
        return Envelope{.action = MessageID::put_card_on_table,
                        .value = Json::object({{"cID", id}, {"tID", tID}, {"rID", 2}})};
    };
    // The first message names a card that is not in the deck. The second has a real card but
    // counts as action 5 while the trump is still being chosen, and the third chooses no suit at
    // all.
    games.announce(card(99, 1));
    games.wait(500);
    games.announce(card(17, 5));
    games.wait(500);
    games.announce(toPeerEnvelope(SetTrump{rules::Suit::none}));
    games.wait(500);
    EXPECT_EQ(games.commonView(2), before);
    // Each message was given 500 ms of its own, so each of the three must have led to at least one
    // request.
    EXPECT_GE(games.count(MessageID::sync), syncs + 3);
    EXPECT_TRUE(games.agree());
}

/// Four games at the peer-hosted table with the debug panel, each in the seat of its number, taken by hand.
void seatByHand(OnlineGames& games) {
    for (const int number : games.everyone) {
        games.run(fmt::format("@{0} onlinetable peer debug \n @{0} scene gamenetwork", number));
    }
    games.wait(1500);
    // The seats are taken one after another, with a pause so that each game has heard of the last
    // before the next one chooses.
    for (const int number : games.everyone) games.run(fmt::format("@{0} tap text {0} \n wait 300", number));
}

// The user's own hand, which each game shows at `Seat::one` whatever its global seat is.
rules::CardSet handOf(OnlineGames& games, int number) {
    rules::CardSet hand;
    for (const rules::CardRow& row : games.report(number).cards) {
        if (row.player == rules::Seat::one && row.inPlay == rules::InPlay::inHand) hand |= row.card;
    }
    return hand;
}

rules::CardSet cards(std::initializer_list<int> ids) {
    rules::CardSet set;
    for (const int id : ids) set |= rules::Card::withId(id);
    return set;
}

TEST(PeerDebugPanel, TakesSeatsAmongDummiesDealsTheTestDeckScoresAndResynchronises) {
    OnlineGames games(5, std::string(peerScene));
    seatByHand(games);
    // One announcement for each seat taken.
    EXPECT_EQ(games.count(MessageID::my_global_id_is), 4);
    for (const int number : games.everyone) {
        const table::TableReport seen = games.report(number);
        EXPECT_EQ(seen.online->globalSeat, number);
        EXPECT_EQ(games.game(number).player.userID, number);
        // Before any match starts the panel's table already stands in round 2 with a 24-card deck.
        EXPECT_EQ(seen.state.round, 2);
        EXPECT_EQ(seen.cards.size(), 24);
    }

    // At the host's seat the button starts the match, which the others then count as started.
    games.run("@1 tap text \"START NEW GAME\" \n wait 5000");
    EXPECT_EQ(games.count(MessageID::game_started), 1);
    // One deck for all: the host deals and the others take what it sends.
    EXPECT_EQ(games.count(MessageID::get_deck), 1);
    EXPECT_TRUE(games.agree());

    games.run("@1 tap text \"SET CARDS\" \n wait 5000");
    EXPECT_EQ(games.count(MessageID::set_vars), 1);
    EXPECT_EQ(games.count(MessageID::get_deck), 2);
    // The test deck by global seat. Four hands of six make up all 24 cards, so nothing is left to
    // chance.
    const std::array<rules::CardSet, 4> hands{cards({16, 11, 51, 45, 27, 41}), cards({15, 57, 25, 36, 59, 17}),
                                              cards({53, 46, 47, 37, 35, 58}), cards({54, 26, 55, 21, 52, 56})};
    for (const int number : games.everyone) EXPECT_EQ(handOf(games, number), hands[number - 1]) << number;
    EXPECT_TRUE(games.agree());

    const int syncs = games.count(MessageID::sync);
    games.run("@2 tap text SYNC \n wait 1000");
    EXPECT_EQ(games.count(MessageID::sync), syncs + 1);
    // The press does not ask at once: after 900 ms the count is unchanged, and six seconds later
    // it has risen by exactly one.
    games.run("@3 tap text RECONNECT \n wait 900");
    EXPECT_EQ(games.count(MessageID::sync), syncs + 1);
    games.wait(6000);
    EXPECT_EQ(games.count(MessageID::sync), syncs + 2);
    EXPECT_FALSE(games.sees("key game_does_not_exist", 3));
    EXPECT_TRUE(games.agree());

    // A guest's press has the host shuffle anew and deal.
    games.run("@2 tap text \"START NEW GAME\" \n wait 6000");
    EXPECT_EQ(games.count(MessageID::get_deck), 3);
    // A hand that differs from the test deck shows that the cards were shuffled; its size shows
    // that the deal was complete.
    EXPECT_NE(handOf(games, 1), hands[0]);
    EXPECT_EQ(handOf(games, 1).size(), 6);

    games.run("@1 tap text \"NEW ROUND\" \n wait 3500");
    EXPECT_EQ(games.status(1), "results");
    // The scores come up only in the game whose button was pressed.
    EXPECT_TRUE(games.sees("key got_scores", 1));
    EXPECT_FALSE(games.sees("key got_scores", 2));
}

TEST(PeerDebugPanel, AReconnectionThatNobodyAnswersGivesTheTableUp) {
    OnlineGames games(6, std::string(peerScene));
    seatByHand(games);
    // Nobody has started a match, and the answers say so; but they are answers.
    games.run("@3 tap text RECONNECT \n wait 6500");
    EXPECT_EQ(games.status(3), "waiting_for_players");
    EXPECT_FALSE(games.sees("key game_does_not_exist", 3));

    // Only the snapshots are lost. The request still goes out and is answered, but to game 3 it
    // looks as if nobody were there.
    games.loseIncoming[3] = [](const Envelope& message) { return message.action == MessageID::sync_info; };
    games.run("@3 tap text RECONNECT \n wait 5500");
    EXPECT_FALSE(games.sees("key game_does_not_exist", 3));
    games.wait(1000);
    EXPECT_TRUE(games.sees("key game_does_not_exist", 3));
}

}  // namespace
}  // namespace brambek
