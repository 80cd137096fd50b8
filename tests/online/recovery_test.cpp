/*
 * Plays whole online matches between four games, damages messages, links or app state on purpose,
 * and checks that the games come back to one shared state and result. A test usually seats the
 * games, waits with soon() for a phase to come up, installs a Loss for one game or strikes it
 * through a script, then lets time pass and compares views, counters and screens. A Loss sits in
 * loseIncoming or loseOutgoing under the game's number and stays there until it is replaced, so a
 * test that wants recovery must clear it or use one that spends itself. The number of sync
 * messages tells whether a game asked for a snapshot, and in several tests the exact count
 * matters.
 */
#include <fmt/format.h>

#include <set>

#include "engine/stage.h"
#include "screens/table/online/snapshot_request.h"
#include "screens/table/view/table_view.h"
#include "services/online.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "tests/online/online_games.h"
#include "tools/drive/table_sight.h"

namespace brambek {
namespace {

using namespace protocol;

// Forty minutes, 2,400,000 ms: the limit for waits that may span a large part of a match.
constexpr double matchLimitMs = 40 * 60'000;

// Matches on the action alone and keeps no state, so it goes on dropping that kind of message
// until the slot is overwritten.
Loss loseAll(MessageID id) {
    return [id](const Envelope& message) { return message.action == id; };
}

// Drops the first message that `which` matches and lets later ones through. The flag is shared, so
// copies of the predicate spend the same single loss. It is set only after `which` has matched,
// because && stops earlier otherwise; unrelated messages therefore don't use the loss up.
Loss loseOne(Loss which) {
    return [which, lost = std::make_shared<bool>()](const Envelope& message) {
        return which(message) && !std::exchange(*lost, true);
    };
}

// True for phases in which some player must act. "turns" passes; "draw", "results" and
// "waiting_for_deck" don't, the last through its prefix.
bool awaitsAction(const std::string& status) {
    return status != "draw" && status != "results" && !status.starts_with("waiting");
}

/// The user's own hand and the trick lie face up, and no other hand does.
void expectCardsShown(OnlineGames& games, int number) {
    // Each game reports itself as seat one, whatever its number, so the check reads the same for
    // any game. Rows neither in hand nor on the table are skipped. A card in the hand of seat two
    // must be closed, and the same card once on the table must be open.
    const table::CardsView& cards = drive::shownTable(games.game(number))->tableView().cards;
    for (const rules::CardRow& row : games.report(number).cards) {
        if (row.inPlay != rules::InPlay::inHand && row.inPlay != rules::InPlay::onTable) continue;
        EXPECT_EQ(cards[row.card].isOpen(), row.inPlay == rules::InPlay::onTable || row.player == rules::Seat::one);
    }
}

// The strike is a plain function pointer, so the lambdas in the table can't capture anything;
// whatever they need comes through the arguments or is built inside.
struct Trouble {
    const char* name;
    void (*strike)(OnlineGames&, int victim);
};

// googletest finds this by argument lookup, and the suite below turns its output into test names.
// Names must therefore be unique and hold only letters, digits and underscores.
void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

/// The others play on meanwhile.
const std::array troubles{
    Trouble{"lostOnTheWayIn",
            [](OnlineGames& games, int victim) {
                // Turn messages and the victim's own messages don't count as the one to lose, so
                // the loss falls on something another seat or the server said.
                games.loseIncoming[victim] = loseOne([victim](const Envelope& message) {
                    return message.isFromServer() && message.action != YourTurnID::id && message.originSeat != victim;
                });
                games.wait(12'000);
                // Clears the slot even if nothing matched within the twelve seconds; a loss left
                // over would otherwise strike during the check that follows.
                games.loseIncoming[victim] = {};
            }},
    Trouble{"lostOnTheWayOut",
            [](OnlineGames& games, int victim) {
                // A ping is passed over, since it would spend the loss without costing the game
                // anything it did.
                games.loseOutgoing[victim] =
                    loseOne([](const Envelope& sent) { return sent.action != MessageID::ping; });
                games.wait(12'000);
                games.loseOutgoing[victim] = {};
            }},
    Trouble{"cutLink",
            [](OnlineGames& games, int victim) {
                games.run(fmt::format("@{0} link down \n wait 14000 \n @{0} link up \n wait 9000", victim));
            }},
    Trouble{"suspend", [](OnlineGames& games,
                          int victim) { games.run(fmt::format("@{0} suspend \n wait 3000 \n @{0} resume", victim)); }},
    Trouble{"restart", [](OnlineGames& games, int victim) { games.rejoin(victim); }},
};

class Recovery : public testing::TestWithParam<Trouble> {};

TEST_P(Recovery, InEveryPhaseEndsInTheSameStateAndTheSameResult) {
    OnlineGames games(7);
    // The phases still to be struck. One is erased only after the games have recovered from a
    // strike in it, and matches are played until the set is empty.
    std::set<std::string> phases{"draw",  "set_suite", "ask_player_to_exchange", "player_decides_about_offer",
                                 "turns", "results",   "waiting_for_deck"};
    for (int match = 0, strikes = 0; !phases.empty(); ++match) {
        // At most eight matches may start; the failure then prints a phase that was not covered.
        ASSERT_LT(match, 8) << *phases.begin();
        // Read before sitting down, so the difference checked at the end takes in whatever the
        // whole visit does to the coins.
        const std::int64_t coins = games.coins(2);
        games.sitDown({.cards = 24, .firstTurn = 2, .retakes = {true, true, true, true, true}});
        games.autoplay(true);
        const auto isRunning = [&] { return games.standin().tables.find(games.tableID).has_value(); };
        // The wait ends on an uncovered phase or on the end of the table. The second isRunning()
        // tells the two apart, so a finished match leaves the loop without a strike.
        while (games.soon([&] { return phases.contains(games.status(1)) || !isRunning(); }, matchLimitMs) &&
               isRunning()) {
            const std::string phase = games.status(1);
            SCOPED_TRACE(phase);
            // Where an action is awaited, the game that must act is hit, as it has the most to
            // lose. Otherwise the victims go round: strikes 0, 1, 2, 3 give games 2, 3, 4, 2. The
            // counter lives outside the match loop, so the round carries on into the next match.
            const int victim = awaitsAction(phase) && games.mover() ? games.mover() : 2 + strikes++ % 3;
            GetParam().strike(games, victim);
            // The others play on during a strike and may finish the match. The phase then stays in
            // the set and is tried again in the next match.
            if (!isRunning()) break;

            // With nobody playing, the table comes to rest in a phase that awaits an action, and
            // the four views can be compared without moving on in between.
            games.autoplay(false);
            ASSERT_TRUE(games.soon([&] { return games.agree() && awaitsAction(games.status(1)); }, 58'000))
                << games.commonView(victim) << "\n"
                << games.commonView(victim % 4 + 1);
            games.wait(2000);
            expectCardsShown(games, victim);
            phases.erase(phase);
            games.autoplay(true);
        }
        ASSERT_TRUE(games.soon([&] { return games.ended(); }));
        const bool won = games.game(2).settings.isOn("playerWinning");
        // Games 2 and 3 are opponents, so exactly one of them may have won.
        EXPECT_NE(games.game(3).settings.isOn("playerWinning"), won);
        EXPECT_EQ(games.coins(2), coins + (won ? 500 : -500));
        // What one team wins the other loses, so the sum stays at four starting amounts however
        // many matches were played.
        EXPECT_EQ(games.coins(1) + games.coins(2) + games.coins(3) + games.coins(4),
                  4 * standin::Accounts::startingCoins);
        // Either team may have won, so only the larger score has to reach 12.
        EXPECT_GE(std::max(games.report(2).state.playerTeamPoints, games.report(2).state.opponentTeamPoints), 12);
    }
    // Without this the test could pass with no snapshot requested at all.
    EXPECT_GT(games.count(MessageID::sync), 0);
}

INSTANTIATE_TEST_SUITE_P(Troubles, Recovery, testing::ValuesIn(troubles), testing::PrintToStringParamName());

/// The first lead is awaited, and nobody plays.
class AtTheFirstLead : public testing::Test {
protected:
    // A fixed trump lets the table reach "turns" without anybody choosing one. A failed ASSERT
    // here keeps the test body from running.
    void SetUp() override {
        games.sitDown({.permanentTrumpActive = true, .permanentTrump = 2});
        ASSERT_TRUE(games.soon([&] { return games.status(1) == "turns"; }));
        games.wait(2000);
        // The seat after the mover, wrapping round: mover 3 gives 4, and mover 4 gives 1.
        waiting = games.mover() % 4 + 1;
    }

    // Puts the number of the waiting game in place of {0}. The script is not a compile-time
    // constant here, hence fmt::runtime; a literal brace in it would have to be doubled.
    void run(std::string_view script) { games.run(fmt::format(fmt::runtime(script), waiting)); }
    // Checks the stored channel on both sides of the exit: the table's ID before, "no" after.
    // Without the first check, a game that had already left would pass.
    void expectExit(std::string_view key) {
        EXPECT_EQ(games.game(waiting).settings.getText("active_game_channel"), games.tableID);
        games.run(fmt::format("@{} until key {} 70000", waiting, key));
        EXPECT_EQ(games.game(waiting).settings.getText("active_game_channel"), "no");
    }

    OnlineGames games;
    /// A game whose turn it is not.
    int waiting = 0;
};

TEST_F(AtTheFirstLead, WhatIsOutOfRangeOrOutOfTurnIsNotAppliedAndBringsASnapshot) {
    const int mover = games.mover();
    // Takes the first card a game lists under seat one, its own. The result of find is
    // dereferenced unchecked, which holds here because no card has been played yet.
    const auto cardOf = [&](int number) {
        const auto cards = games.report(number).cards;
        return std::ranges::find(cards, rules::Seat::one, &rules::CardRow::player)->card.id();
    };
    const auto play = [](int seat, int card, int tID) {
        return Envelope{MessageID::put_card_on_table,
                        Json::object({{"pID", seat}, {"cID", card}, {"tID", tID}, {"rID", 1}})};
    };
    const std::string before = games.commonView(1);
    // In order: a card number out of range, a seat out of range, a card from another hand, a tID
    // of 2 where the others carry 1, a suite out of range, a deck of a single card, and a start
    // and an end that come in the middle of a deal.
    for (const Envelope& message :
         {play(mover, 99, 1), play(7, cardOf(mover), 1), play(mover, cardOf(waiting), 1), play(mover, cardOf(mover), 2),
          Envelope{MessageID::set_trump, Json::object({{"pID", mover}, {"suite", 9}, {"tID", 1}, {"rID", 1}})},
          Envelope{MessageID::get_deck, Json::array({Json::object({{"s", 1}, {"i", 17}})})},
          Envelope{MessageID::start_new_game}, Envelope{MessageID::game_ended, Json::array({12})}}) {
        SCOPED_TRACE(message.value.dump());
        const int syncs = games.count(MessageID::sync);
        games.announce(message);
        games.wait(1000);
        // Four more requests for each bad message, which fits one from each game; a higher count
        // would mean that a game asked twice within the second.
        EXPECT_EQ(games.count(MessageID::sync), syncs + 4);
        EXPECT_TRUE(games.agree());
        EXPECT_EQ(games.commonView(1), before);
    }
}

TEST_F(AtTheFirstLead, ALostSnapshotIsAskedForAgainAlsoAfterAReconnection) {
    games.loseIncoming[waiting] = loseAll(MessageID::sync_info);
    run("@{0} suspend \n @{0} resume \n wait 500 \n @{0} link down \n @{0} until key trying_to_reconnect");
    // Replaces the total loss with a single one: the first snapshot after the reconnection is
    // lost, the second gets through. The loader must thus still be up after one second and gone
    // three seconds later.
    games.loseIncoming[waiting] = loseOne(loseAll(MessageID::sync_info));
    run("@{0} link up \n @{0} gone key trying_to_reconnect \n wait 1000");
    EXPECT_TRUE(games.sees("image images/loader.png", waiting));
    games.wait(3000);
    EXPECT_FALSE(games.sees("image images/loader.png", waiting));
}

TEST_F(AtTheFirstLead, TenUnansweredRequestsEndTheVisit) {
    games.loseIncoming[waiting] = loseAll(MessageID::sync_info);
    run("@{0} suspend \n @{0} resume");
    expectExit("game_does_not_exist");
    // Exactly ten: the game neither gives up early nor goes on asking after the exit notice.
    EXPECT_EQ(games.count(MessageID::sync), 10);
    run("@{0} until scene menu 5100");
    EXPECT_FALSE(games.sees("key warning", waiting));
}

TEST_F(AtTheFirstLead, ALinkThatStaysDownEndsTheVisit) {
    run("@{0} link down \n @{0} until key trying_to_reconnect");
    expectExit("too_long_in_offline");
    EXPECT_FALSE(games.sees("key trying_to_reconnect", waiting));
}

TEST_F(AtTheFirstLead, ASuspendOfTenMinutesLearnsTheEndAndALongerOneEndsTheVisit) {
    const int other = waiting % 4 + 1;
    // One game returns when ten minutes have passed, the other a second later, so the two fall on
    // either side of the limit.
    games.run(fmt::format("@{0} suspend \n @{1} suspend \n skip 600 seconds \n @{0} resume \n wait 1000 \n @{1} resume",
                          waiting, other));
    games.wait(1000);
    EXPECT_EQ(games.game(waiting).settings.getInt("online_games"), 1);
    EXPECT_TRUE(games.sees("key too_long_in_suspend", other));
}

TEST_F(AtTheFirstLead, AReminderThatTellsNothingNewLeavesTheCardsAlone) {
    const table::CardsView& cards = drive::shownTable(games.game(games.mover()))->tableView().cards;
    // A copy of the handle, not a reference into the view. If the card were rebuilt, looking it up
    // again would find the new node and hide the change.
    const Handle<Node> card = cards[rules::aceOfDiamonds];
    games.wait(50'000);
    EXPECT_TRUE(card);
}

TEST_F(AtTheFirstLead, ATurnTimeOfNothingEmptiesTheRing) {
    // Keeps the regular clocks, which carry a tLL of 60, from the waiting game, so they can't
    // overrule the announced one. That one has a tLL of 0 and passes.
    games.loseIncoming[waiting] = [](const Envelope& message) { return message.value["tLL"].asInt() == 60; };
    games.announce(toEnvelope(YourTurnID{{0, 1}, static_cast<GlobalSeat>(waiting), 0, 0}));
    games.wait(2500);
    // (waiting + 2) % 4 + 1 is the seat before the waiting one, the original mover: 3 gives 2, and
    // 1 gives 4. The waiting game now believes it is its turn while the others have their clock
    // back, and the lower of the two numbers is expected.
    EXPECT_EQ(games.mover(), std::min(waiting, (waiting + 2) % 4 + 1));
    EXPECT_GT(games.client(waiting).device.vibrations, 0);
}

TEST(OnlineStart, ATableThatNobodyDealsIsGivenUp) {
    OnlineGames games;
    games.sitDown({}, false);
    games.run("@3 until key one_of_the_players_left_the_game 20200 \n @3 until scene menu 5100");
    EXPECT_EQ(games.count(MessageID::game_failed_to_start), 4);
}

TEST(OnlineStart, ARejoinerLearnsThatTheAceMustLead) {
    OnlineGames games;
    games.sitDown({.firstTurn = 2, .permanentTrumpActive = true, .permanentTrump = 4});
    ASSERT_TRUE(games.soon([&] { return games.status(1) == "turns"; }));
    const int mover = games.mover();
    games.rejoin(mover);
    games.wait(1500);
    // The set must hold the ace alone; a rejoined game that had not learned the rule would offer
    // other cards too.
    EXPECT_EQ(drive::shownTable(games.game(mover))->playableCards(), rules::CardSet{rules::aceOfDiamonds});
}

TEST(OnlineGaps, ADealsLastCardThatWasLostIsPlayedAgainEvenIfItEndedTheMatch) {
    OnlineGames games;
    games.sitDown({.cards = 24, .pointsToWin = 6});
    std::set<int> rounds;
    for (const int number : games.everyone) {
        // A sender whose own status is already "results" has just played the deal's last card. The
        // insert succeeds once for each rID, so that card is lost the first time and passes when
        // it is played again. It stands last in the condition, so other messages don't mark a
        // round.
        games.loseOutgoing[number] = [&, number](const Envelope& sent) {
            return sent.action == PutCardOnTable::id && games.status(number) == "results" &&
                   rounds.insert(*sent.value["rID"].asInt()).second;
        };
    }
    games.autoplay(true);
    ASSERT_TRUE(games.soon([&] { return games.ended(); }, matchLimitMs));
    // One request for each lost card, no more and no fewer.
    EXPECT_EQ(games.count(MessageID::sync), std::ssize(rounds));
    for (const int number : games.everyone) {
        const Settings& settings = games.game(number).settings;
        // The match must be counted once, although its last card may have been played twice.
        EXPECT_EQ(settings.getInt("wins") + settings.getInt("loses"), 1);
    }
}

/// The check on a deal's last card comes while a snapshot is already awaited, and leaves the asking to it.
TEST(OnlineGaps, ADealsLastCardPlayedWhileASnapshotIsAwaitedAsksForNoExtraOne) {
    OnlineGames games;
    games.sitDown({.permanentTrumpActive = true, .permanentTrump = 1});
    int finisher = 0;
    for (const int number : games.everyone) {
        // Used as a probe: it notes who played the deal's last card and returns false, so nothing
        // is lost.
        games.loseOutgoing[number] = [&, number](const Envelope& sent) {
            if (!finisher && sent.action == PutCardOnTable::id && games.status(number) == "results") finisher = number;
            return false;
        };
    }
    games.autoplay(true);
    ASSERT_TRUE(games.soon([&] { return finisher != 0; }, matchLimitMs));
    games.loseIncoming[finisher] = loseAll(SyncInfo::id);
    games.game(finisher).eventDispatcher.dispatch(UserReconnected{});
    // Past the check on the card, and the request's first retry, but short of its second.
    games.wait(table::SnapshotRequest::retryTime + 1000);
    // The request made on reconnecting and its first retry. If the check on the last card asked as
    // well, there would be three.
    EXPECT_EQ(games.count(MessageID::sync), 2);
}

TEST(OnlineGaps, AfterASnapshotTheCountersShowWhatTheTeamHasTaken) {
    OnlineGames games;
    games.sitDown({.permanentTrumpActive = true, .permanentTrump = 1});
    games.autoplay(true);
    // Team one is the reporting game's own team. Four cards make a trick, so 12 cards taken count
    // as 3 tricks.
    const auto taken = [&](int number) {
        int cards = 0;
        int points = 0;
        for (const rules::CardRow& row : games.report(number).cards) {
            if (row.inPlay != rules::InPlay::taken || teamOf(row.player) != rules::Team::one) continue;
            ++cards;
            points += cardPoints(row.card);
        }
        return std::pair{cards / 4, points};
    };
    ASSERT_TRUE(games.soon([&] { return games.status(1) == "turns"; }));
    // Game 2 misses what happens until it has to act, and is then brought up to date by a snapshot.
    games.loseIncoming[2] = [&](const Envelope& message) {
        return message.isFromServer() && games.report(1).state.whatPlayerIsMakingTurn != rules::Seat::two;
    };
    // Game 4 is the partner of game 2 and misses nothing, so it shows when their team has scored.
    // Points are awaited, not tricks, since a trick may be worth nothing.
    ASSERT_TRUE(games.soon([&] { return taken(4).second > 0; }));
    games.loseIncoming[2] = {};
    games.autoplay(false);
    ASSERT_TRUE(games.soon([&] { return games.agree(); }));
    games.wait(1000);
    const auto [tricks, points] = taken(2);
    EXPECT_GT(points, 0);
    EXPECT_GT(games.count(MessageID::sync), 0);
    EXPECT_TRUE(games.sees(fmt::format("text \"{}\"", points), 2));
    EXPECT_TRUE(games.sees(fmt::format("text \"{}\"", tricks), 2));
}

/// The three that did not play the last card lose it, and what the server says after it.
TEST(OnlineGaps, AGameThatMissedTheEndAsksForIt) {
    OnlineGames games;
    games.sitDown({.cards = 24, .pointsToWin = 6});
    const auto isOver = [&] { return !games.standin().tables.find(games.tableID); };
    int finisher = 0;
    for (const int number : games.everyone) {
        // Acts once the table is gone from the server. The first card message seen after that
        // names the finisher, which keeps receiving; until then finisher is 0, so every game loses
        // what the server sends.
        games.loseIncoming[number] = [&, number](const Envelope& message) {
            if (!message.isFromServer() || !isOver()) return false;
            if (!finisher && message.action == PutCardOnTable::id) finisher = message.originSeat;
            return number != finisher;
        };
    }
    games.autoplay(true);
    ASSERT_TRUE(games.soon(isOver, matchLimitMs));
    games.wait(5000);
    // Messages get through again, but the end has already been sent, so the three games can learn
    // it only by asking.
    for (const int number : games.everyone) games.loseIncoming[number] = {};
    EXPECT_TRUE(games.soon([&] { return games.ended(); }, 60'000));
}

TEST(OnlineGaps, TheThirdReDealIsChargedAlikeEvenToAGameThatMissedOne) {
    OnlineGames games;
    // Each game deals what it is told, so the void deals can be arranged: seat 1 gets all four queens.
    games.sitDown({.retakes = {false, true}}, false);
    games.wait(200);
    rules::CardList order = cardsOf(rules::Deck::cards32).list();
    // Moves entries 27 to 30 to places 0, 4, 8 and 12. Four places apart, they fall to the same
    // seat when the cards go round a table of four.
    for (int queen = 0; queen < 4; ++queen) std::swap(order[27 + queen], order[4 * queen]);
    TableTerms terms{.retakes = {{false, true}}};
    for (const int number : games.everyone) {
        terms.playersList[static_cast<GlobalSeat>(number)].uID = games.game(number).player.userID;
    }
    // Terms first, then the deck, then the start, since the start uses both. The wait leaves time
    // for the deal to be shown and declared void.
    const auto deal = [&](GlobalSeat first) {
        games.announce(toEnvelope(SetVars{.terms = terms, .whatPlayerIsMakingTurn = first, .defaultTurnTime = 60}));
        games.announce(toEnvelope(GetDeck{order}));
        games.announce(toEnvelope(StartNewGame{}));
        games.wait(6000);
    };
    deal(GlobalSeat::one);
    EXPECT_TRUE(games.sees("key retake_type2", 2));
    // Game 4 misses the whole second deal, so its own count of void deals is one short when the
    // third comes.
    games.loseIncoming[4] = [](const Envelope& message) { return message.isFromServer(); };
    deal(GlobalSeat::one);
    games.loseIncoming[4] = {};
    games.wait(2600);
    deal(GlobalSeat::one);
    EXPECT_TRUE(games.sees("key pair_to_them", 2));
    EXPECT_TRUE(games.sees("key pair_to_you", 3));

    // The next deal comes while the notice is still up.
    deal(GlobalSeat::two);
    // Seats are relative: global seat two is seat one in the report of game 2.
    EXPECT_EQ(games.report(2).state.firstPlayerMove, rules::Seat::one);
    EXPECT_EQ(games.report(2).state.opponentTeamPoints, 2);
    EXPECT_GT(games.count(MessageID::sync), 0);
    EXPECT_TRUE(games.sees("image images/loader.png", 4));
}

TEST(OnlineGaps, AFailedReconnectDuringADealsResultsHoldsThemWhereTheyStand) {
    OnlineGames games;
    games.sitDown({.permanentTrumpActive = true, .permanentTrump = 1});
    games.autoplay(true);
    ASSERT_TRUE(games.soon([&] { return games.sees("key got_scores", 2); }, matchLimitMs));
    EventDispatcher& bus = games.game(2).eventDispatcher;
    // Sent on the game's own bus, so only game 2 believes in the trouble; the link itself is not
    // touched.
    bus.dispatch(TryingToReconnect{});
    // By now the score board would have come, and the next deal after it.
    games.wait(9000);
    EXPECT_EQ(games.status(2), "results");
    EXPECT_TRUE(games.sees("key got_scores", 2));
    EXPECT_FALSE(games.sees("key total_score", 2));

    bus.dispatch(UserReconnected{});
    EXPECT_TRUE(games.soon([&] { return games.agree() && games.status(2) != "results"; }));
}

TEST(OnlineGaps, AClockThatNamesAnotherSeatDuringAnExchangeLeavesTheQuestionToTheOneAsked) {
    OnlineGames games;
    games.sitDown();
    int asked = 0;
    // Repeats until a question is caught with a known mover: mover() may give 0, and then autoplay
    // goes on to the next chance.
    while (!asked) {
        games.autoplay(true);
        ASSERT_TRUE(games.soon([&] { return games.status(1) == "ask_player_to_exchange"; }, matchLimitMs));
        games.autoplay(false);
        if (games.status(1) == "ask_player_to_exchange") asked = games.mover();
    }
    const int other = asked % 4 + 1;
    // Drops the clocks that name any seat but `other`. Otherwise a regular one could put the turn
    // right and hide a wrong reaction to the announced message.
    const auto namesOther = [other](const Envelope& message) {
        return message.action == YourTurnID::id && message.value["wPIMT"].asInt() != other;
    };
    for (const int number : OnlineGames::everyone) games.loseIncoming[number] = namesOther;
    const table::TableReport seen = games.report(asked);
    // Stamped with the current turn and round of the asked game, so it can't be turned down merely
    // as outdated.
    games.announce(toEnvelope(YourTurnID{.stamp = {seen.online->turnID, seen.state.round},
                                         .wPIMT = static_cast<GlobalSeat>(other),
                                         .tL = 20,
                                         .tLL = 30}));
    games.wait(2000);
    EXPECT_EQ(games.mover(), asked);

    games.autoplay(true);
    EXPECT_TRUE(games.soon([&] { return games.agree() && games.status(1) != "ask_player_to_exchange"; }));
    // The games must agree without any snapshot, so none of them may have taken the odd clock as a
    // gap.
    EXPECT_EQ(games.count(MessageID::sync), 0);
}

/// A deal's results that are cut short stay in view until something takes their place.
TEST(OnlineGaps, ADealsResultsCutShortStayUntilTheSnapshotOrTheExitNotice) {
    for (const bool givesUp : {false, true}) {
        SCOPED_TRACE(givesUp ? "the connection is given up" : "a snapshot is asked for");
        OnlineGames games;
        games.sitDown({.permanentTrumpActive = true, .permanentTrump = 1});
        games.autoplay(true);
        ASSERT_TRUE(games.soon([&] { return games.sees("key got_scores", 2); }, matchLimitMs));
        // With the snapshots lost, nothing can replace the results while the first case is
        // checked.
        games.loseIncoming[2] = loseAll(SyncInfo::id);
        EventDispatcher& bus = games.game(2).eventDispatcher;
        if (givesUp) {
            bus.dispatch(UserDisconnected{});
        } else {
            bus.dispatch(UserReconnected{});
        }
        games.wait(4000);
        EXPECT_TRUE(games.sees("key got_scores", 2));
        EXPECT_FALSE(games.sees("key total_score", 2));
        EXPECT_EQ(games.sees("key too_long_in_offline", 2), givesUp);
        // After giving up there is no table to return to, so the recovery below concerns only the
        // other case.
        if (givesUp) continue;

        games.loseIncoming[2] = {};
        EXPECT_TRUE(games.soon([&] { return games.agree() && !games.sees("key got_scores", 2); }));
    }
}

}  // namespace
}  // namespace brambek
