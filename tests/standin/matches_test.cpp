/*
 * Plays whole matches between four scripted seats and the referee in the core, and checks that all
 * of them reach the same state and that the coins are settled once. A test opens a table, lets the
 * seats answer the start poll, and then steps through moves and waits until a seat has heard the
 * end. Each seat keeps its own copy of the match, built from the messages it has taken in, so
 * listen must follow an action or a wait before the copies are compared. Coins are noted before
 * the stakes are drawn, which makes every later gain a net one.
 */
#include "standin/table/payout.h"
#include "tests/standin/scripted_seat.h"
#include "tests/standin/standin_fixture.h"
#include "tests/support/temporary_folder.h"

#include <filesystem>

namespace brambek::standin {
namespace {

using namespace protocol;
using enum GlobalSeat;
using testing::ElementsAre;

constexpr std::int64_t bet = 1000;
using Gains = std::vector<std::int64_t>;

class Matches : public StandinFixture {
protected:
    void SetUp() override { signUp(); }

    // Can be called again within a test: it replaces all four players with new accounts, which
    // have full balances and no table of their own.
    void signUp() {
        for (const GlobalSeat seat : allGlobalSeats) players[seat] = newPlayer(std::to_string(number(seat)));
    }

    /// The host gives the word, and then all four come to the table.
    void openTable(TableOptions chosen = {}) {
        // Kept in the fixture because settling is later checked against the same bet and options.
        options = chosen;
        options.bet = bet;
        table = createTable(players[one], options);
        std::vector<PlayerEntry> entries;
        for (const GlobalSeat seat : allGlobalSeats) {
            entries.push_back({.uID = players[seat].id});
            // Has to be read before the start message below, since the stake is taken once the
            // match starts.
            coinsBefore[seat] = account(players[seat]).coins;
        }
        // This connection only gives the word and is closed again; from then on the host speaks
        // through its own scripted seat.
        const auto host = subscribe(tableChannel(table));
        publish(host, {MessageID::start_game, Json::object({{"playersList", toJson(entries)}}), "host"});
        core->relay.close(host);
        for (const GlobalSeat seat : allGlobalSeats)
            seats[seat].emplace(*core, table, players[seat].id, rulesOf(options), seat);
    }

    void startMatch(const TableOptions& chosen = {}) {
        openTable(chosen);
        // With all four answering, two seconds are enough for the poll and the deal. Only a
        // missing player makes the referee wait five.
        pass(2000);
    }

    // The new seat is told neither its place nor the real rules: it starts as none, with a first
    // card drawn at random. It can agree with the others only if the snapshot it gets from the
    // server corrects both.
    void rejoin(GlobalSeat seat) {
        const rules::Options unknown{.venue = rules::Venue::online,
                                     .firstTurnCard = rules::toFirstTurnCard(random.between(1, 2))};
        seats[seat].emplace(*core, table, players[seat].id, unknown, none);
        listen();
    }

    void listen() {
        for (auto& seat : seats) {
            if (seat) seat->listen();
        }
    }

    // Waits in slices of a second so that the seats can answer in between, as the start poll
    // needs. A remainder counts as a full second: 1500 would wait 2000.
    void pass(std::int64_t ms) {
        for (; ms > 0; ms -= 1000) {
            wait(1000);
            listen();
        }
    }

    /// `none` between deals.
    GlobalSeat mover() const {
        // Asks the seats' own copies and not the server, so the answer is only as fresh as the
        // last listen. A seat that has been reset is passed over.
        for (const GlobalSeat seat : allGlobalSeats) {
            if (seats[seat] && seats[seat]->mustAct()) return seat;
        }
        return none;
    }

    /// One action, or a second of waiting.
    void step() {
        const GlobalSeat seat = mover();
        if (seat == none) return pass(1000);
        seats[seat]->act(seats[seat]->anyMove(random));
        listen();
    }

    // Needs all four seats to be present, so a seat that was reset must rejoin first.
    bool allAgree() {
        const auto view = [](const ScriptedSeat& seat) {
            TableSnapshot snapshot = seat.match.snapshot();
            // Either seat of the team may stand for it.
            snapshot.kochergaTeam = number(snapshot.kochergaTeam) > 2 ? GlobalSeat(number(snapshot.kochergaTeam) - 2)
                                                                      : snapshot.kochergaTeam;
            return snapshot;
        };
        // The other copies are measured against seat one. A kochergaTeam of three is turned into
        // one and a four into two, so a different seat of the same team is no disagreement.
        const TableSnapshot first = view(*seats[one]);
        return std::ranges::all_of(seats, [&](const auto& seat) { return view(*seat) == first; });
    }

    Gains gains() {
        Gains gains;
        for (const GlobalSeat seat : allGlobalSeats) gains.push_back(account(players[seat]).coins - coinsBefore[seat]);
        return gains;
    }

    // Compares the server's result with the one the seats worked out: seat two's closing message
    // against seat one's own points, then the coins. The winners get two stakes back for the one
    // they paid, so with a bet of 1000 the host's team ends at +1000 or -1000 each.
    void expectSettledAsPlayed() {
        const OnlineMatch& match = seats[one]->match;
        EXPECT_EQ(std::get<GameEnded>(seats[two]->end.value()).matchPoints, match.matchPoints());
        const std::int64_t host = matchWinner(match.state, match.options).value() == rules::Team::one ? bet : -bet;
        EXPECT_THAT(gains(), ElementsAre(host, -host, host, -host));
        EXPECT_FALSE(core->tables.activeTableOf(players[three].id));
    }

    TableOptions variedOptions(int run) {
        // Tops everyone up by one bet per run, which covers the most a run can cost, so a long
        // series never fails for lack of coins.
        for (const Caller& player : players) core->accounts.addCoins(player.id, bet);
        // The run number fixes some options and the generator the rest. Run 5, for example, has 32
        // cards, a permanent trump and deckSortType 2. Values in braces are evaluated from left to
        // right, so moving a random field changes which options later runs get.
        return {.cards = run % 2 == 0 ? 24 : 32,
                .firstTurn = random.between(1, 2),
                .permanentTrumpActive = run % 5 == 0,
                .permanentTrump = random.between(1, 4),
                .pointsToWin = random.pick(std::array{6, 8, 12}),
                .deckSortType = run % 3,
                .retakes = {true, true, true, true, true}};
    }

    // A fixed seed, so the choices the tests make themselves repeat from run to run.
    Random random{7};
    PerGlobalSeat<Caller> players;
    PerGlobalSeat<std::int64_t> coinsBefore;
    TableOptions options;
    TableID table;
    // An empty entry stands for a player who is not connected; listen and mover skip it, but
    // allAgree does not.
    PerGlobalSeat<std::optional<ScriptedSeat>> seats;
};

TEST_F(Matches, AllPartiesDeriveTheSameMatchWithoutASnapshot) {
    int penalties = 0;
    int captures = 0;
    std::set<MessageID> heard;
    const auto sawEverything = [&] {
        return penalties > 0 && captures > 0 && heard.contains(ExchangeCards::id) &&
               heard.contains(PlayerWontExchange::id);
    };
    // Plays at least 12 matches and goes on until penalties, captures and both answers to an
    // exchange have turned up. The assertion below keeps a rule that can no longer occur from
    // looping forever.
    for (int run = 0; run < 12 || !sawEverything(); ++run) {
        ASSERT_LT(run, 500) << "some rule never came into play";
        startMatch(variedOptions(run));
        while (!seats[four]->end) {
            step();
            ASSERT_TRUE(allAgree());
            // Adds one for every step at which a team is set, not one per capture; only whether it
            // is above zero matters.
            captures += seats[one]->match.kochergaTeam.has_value();
        }
        // Shows that the agreement came from the seats' own reckoning and not from a state sent by
        // the server.
        for (const auto& seat : seats) EXPECT_EQ(seat->snapshots, 0);
        expectSettledAsPlayed();
        penalties += seats[one]->penalties;
        heard.insert(seats[one]->heard.begin(), seats[one]->heard.end());
    }
}

TEST_F(Matches, ARejoinOrALostMessageInAnyPhaseEndsInTheSameState) {
    std::set<GameStatus> phases;
    for (int run = 0; run < 8 || phases.size() < 5; ++run) {
        ASSERT_LT(run, 500) << "some phase never came";
        startMatch(variedOptions(run));
        while (!seats[four]->end) {
            const GlobalSeat seat = mover();
            const GameStatus phase = seats[one]->match.gameStatus;
            // Phases other than turns are short, so a seat rejoins at every chance there, but only
            // in about one step in ten during turns.
            if (phase != GameStatus::turns || random.chance(0.1)) {
                phases.insert(phase);
                rejoin(random.pick(allGlobalSeats));
            }
            if (seat != none && random.chance(0.1)) {
                seats[seat]->act(seats[seat]->anyMove(random));
                // The loser of the messages may be any seat, the one that acted included. The
                // second of waiting that follows gives the seat time to recover before the states
                // are compared.
                seats[random.pick(allGlobalSeats)]->loseMessages();
                pass(1000);
                for (auto& each : seats) {
                    // If that action ended the match, the table is gone and the seats have to ask
                    // for the final state themselves.
                    if (!core->tables.find(table)) each->sync();
                }
                listen();
            } else {
                step();
            }
            ASSERT_TRUE(allAgree());
        }
        expectSettledAsPlayed();
    }
}

TEST_F(Matches, ASeatWhoseLastCardOfADealWasLostIsBroughtBack) {
    startMatch({.lucySetting = 2});
    // Counts the cards in all four hands together, so one means that only the last card of the
    // deal is left to play.
    const auto isLastCard = [&] { return seats[one]->match.cards.read().inHands().size() == 1; };
    while (!isLastCard()) step();
    const GlobalSeat seat = mover();
    seats[seat]->act(seats[seat]->anyMove(random), true);
    // Stays below the 60 seconds of a turn, so the seat has to be brought back before it could
    // lose by timeout.
    pass(45'000);
    EXPECT_TRUE(allAgree());
    // The server never got the card, so the seat that believed it had played is to move again.
    EXPECT_EQ(mover(), seat);
}

TEST_F(Matches, TheStartWaitsFiveSecondsForALatecomer) {
    openTable();
    seats[three].reset();
    pass(4000);
    EXPECT_THAT(seats[one]->heard, testing::Each(ConfirmReady::id));
    // Emptied so that the next second shows nothing but the start itself, in its exact order.
    seats[one]->heard.clear();
    pass(1000);
    EXPECT_THAT(seats[one]->heard, ElementsAre(GameStarted::id, SetVars::id, GetDeck::id, StartNewGame::id));
    // The missing player has paid the stake as well.
    EXPECT_THAT(gains(), testing::Each(-bet));
    rejoin(three);
    EXPECT_TRUE(allAgree());
}

TEST_F(Matches, APlayerShortOfCoinsCostsNobodyAnything) {
    // Leaves the player exactly one coin, too little for the bet of 1000. This comes before the
    // match opens, so the noted balance already includes it.
    core->accounts.addCoins(players[four].id, 1 - Accounts::startingCoins);
    startMatch();
    EXPECT_TRUE(std::holds_alternative<GameFailedToStart>(seats[two]->end.value()));
    EXPECT_THAT(gains(), testing::Each(0));
    EXPECT_FALSE(core->tables.find(table));
}

TEST_F(Matches, ARefusedActionIsNotHandedOnAndItsSenderGetsASnapshot) {
    startMatch({.firstTurn = 2, .permanentTrumpActive = true, .permanentTrump = 2});
    const GlobalSeat seat = mover();
    // Hands are numbered from the player's own seat, where one is the player and two the next to
    // move; messages need the number at the table.
    const GlobalSeat next = seats[seat]->match.seating.localToGlobalPlayer(rules::Seat::two);
    const rules::Deal deal = seats[seat]->match.cards.read();
    // With this first turn the ace of diamonds has to open, so the mover holds it and Stamp{1, 1}
    // would make it the right move. The rows below therefore each break one thing, such as the
    // stamp, the card or, in the last one, the sender.
    const PutCardOnTable ace{rules::aceOfDiamonds};
    const std::pair<GlobalSeat, TableAction> refused[] = {
        {seat, {seat, PutCardOnTable{deal.hands[rules::Seat::one].back()}, Stamp{1, 1}}},
        {seat, {seat, ace, Stamp{2, 1}}},
        {seat, {seat, ace, Stamp{1, 2}}},
        {seat, {seat, SetTrump{rules::Suit::clubs}}},
        {seat, {seat, WantMyLastTrump{}}},
        {seat, {seat, ExchangeCards{seat, ace.cID, next, ace.cID}}},
        {seat, {seat, SetTrump{rules::TRUMP_LINE}}},
        {next, {next, PutCardOnTable{deal.hands[rules::Seat::two].front()}, Stamp{1, 1}}},
        {next, {seat, ace, Stamp{1, 1}}},
    };
    for (const auto& [sender, action] : refused) {
        for (auto& each : seats) each->heard.clear();
        seats[sender]->send(action);
        listen();
        for (const GlobalSeat each : allGlobalSeats) {
            // The sender gets a single snapshot, and the other three must not hear of the attempt
            // at all.
            EXPECT_EQ(seats[each]->heard, each == sender ? std::vector{SyncInfo::id} : std::vector<MessageID>{});
        }
    }
    EXPECT_TRUE(allAgree());
}

TEST_F(Matches, ATurnRunsOutAfterSixtySecondsAndIsSettledOnce) {
    startMatch();
    step();
    const GlobalSeat seat = mover();
    pass(59'000);
    seats[seat]->send(Envelope{MessageID::ping});
    // 59 of the 60 seconds are gone.
    EXPECT_EQ(seats[one]->clock.tL, 1);
    EXPECT_TRUE(ask(players[one], actions::getGameResult, {{"id", table}}).empty());
    pass(1000);
    EXPECT_EQ(std::get<Timeout>(seats[one]->end.value()).uID, players[seat].id);

    rejoin(seat);
    // Two more minutes would be enough for another timeout; the returned seat hears only the
    // snapshot and the one that has already happened.
    pass(120'000);
    EXPECT_THAT(seats[seat]->heard, ElementsAre(SyncInfo::id, Timeout::id));
    const Json result = ask(players[one], actions::getGameResult, {{"id", table}});
    for (const GlobalSeat each : allGlobalSeats) {
        const bool won = number(each) % 2 != number(seat) % 2;
        // With a bet of 1000, both opponents get 2000 and the partner of the seat that ran out of
        // time gets the 1000 back. That seat gets nothing, though both partners are booked as
        // losing.
        const std::int64_t incr = won ? 2 * bet : each == seat ? 0 : bet;
        const Account after = account(players[each]);
        EXPECT_EQ(result[number(each) - 1],
                  Json::object({{"pos", number(each)}, {"incr", incr}, {"prem_mul", 1}, {"cashback", 0}}));
        EXPECT_EQ(after.coins, coinsBefore[each] - bet + incr);
        EXPECT_EQ(std::pair(after.wins, after.loses), (std::pair<std::int64_t, std::int64_t>(won, !won)));
        EXPECT_EQ(after.experience > 0, each != seat);
    }
}

TEST_F(Matches, APlayerWhoHasGoneSilentCountsAsALeaver) {
    core->accounts.setPremium(players[two].id, 2, core->calendar.unixSeconds() + 1000);
    startMatch();
    EXPECT_EQ(seats[four]->match.terms.playersList[two].premiumType, 2);
    while (mover() != three) step();
    seats[three].reset();
    // Long enough for the turn of 60 seconds to run out. As the seat is gone, the end is reported
    // as an exit and not as a timeout.
    pass(70'000);
    EXPECT_EQ(std::get<IAmExited>(seats[one]->end.value()).uID, players[three].id);
    // Premium doubles seat two's winnings to 4000, a net 3000, while seat four gets the plain
    // 2000. Seat one, the leaver's partner, has the stake returned.
    EXPECT_THAT(gains(), ElementsAre(0, 3 * bet, -bet, bet));
}

TEST_F(Matches, ATableWithoutAServerIsSettledByItsFirstReport) {
    // Fills in the fields of all four seats and gives 400 to those of the winning team: seats one
    // and three for team 1, two and four for team 2.
    const auto report = [&](const Caller& sender, int team) {
        Values values{{"id", table}, {"r", "12:4"}, {"status", 2}, {"team", team}};
        const std::array<std::array<const char*, 3>, 4> fields{
            {{"p1", "m1", "s1"}, {"p2", "m2", "s2"}, {"p3", "m3", "s3"}, {"p4", "m4", "s4"}}};
        for (const GlobalSeat seat : allGlobalSeats) {
            const auto& [p, m, s] = fields.at(number(seat) - 1);
            values.insert(values.end(), {{p, players[seat].id}, {m, number(seat) % 2 == team % 2 ? 400 : 0}, {s, 0}});
        }
        return post(sender, actions::setGameResult, values).status;
    };
    openTable();
    EXPECT_EQ(report(players[one], 1), 409) << "a referee's match takes no report";
    // Polling the others is the referee's part, so a host that does it shows that it runs the
    // table itself. The referee then stays silent, even after twice the five seconds it would
    // wait.
    seats[one]->send(ConfirmReady{two});
    pass(10'000);
    EXPECT_TRUE(seats[two]->heard.empty());

    EXPECT_EQ(report(newPlayer("stranger"), 1), 403);
    EXPECT_EQ(report(players[three], 2), 200);
    // Also answered with 200, but the coins still follow the first report, which named team 2.
    EXPECT_EQ(report(players[one], 1), 200);
    EXPECT_THAT(gains(), ElementsAre(-bet, bet, -bet, bet));
}

TEST_F(Matches, AHostThatRunsTheTableItselfIsLeftToItHoweverSlowItsLink) {
    // The host opens the table as the first poll reaches it and answers that poll at once; one that runs the table
    // itself polls the others 300 ms later. Both come in late by the same delay; the guests are quick.
    for (const bool hostPolls : {true, false}) {
        for (const std::int64_t delayMs : {0, 400, 1000, 2500}) {
            SCOPED_TRACE(testing::Message() << "polls " << hostPolls << ", delay " << delayMs);
            // The players of the round before may still be tied to its table, so each round gets
            // new ones.
            signUp();
            openTable();
            // Steps of 100 ms, since the host's two messages are 300 ms apart. Seat one never
            // listens here, so it says only what is sent for it below. At the longest delay that
            // is at 3200 and 3500 ms, still within the five seconds.
            for (std::int64_t ms = 100; ms <= 6000; ms += 100) {
                wait(100);
                for (const GlobalSeat seat : {two, three, four}) seats[seat]->listen();
                if (ms == 700 + delayMs) seats[one]->send(IAmReady{one});
                if (ms == 1000 + delayMs && hostPolls) seats[one]->send(ConfirmReady{two});
            }
            const bool dealt = std::ranges::count(seats[two]->heard, GameStarted::id) == 1;
            EXPECT_NE(dealt, hostPolls);
            // The start may be reported only where the host runs the table; a match dealt by the
            // referee refuses it.
            EXPECT_EQ(post(players[two], actions::setGameStarted, {{"id", table}}).status, hostPolls ? 200 : 409);
        }
    }
}

TEST_F(Matches, ARestartGivesTheStakesOfAnUnfinishedMatchBack) {
    const TemporaryFolder folder;
    const auto restart = [&] {
        // The seats were built on the old core, so they go before it does.
        for (auto& seat : seats) seat.reset();
        core.reset();
        core = std::make_unique<Core>(
            standin::Setup{.databasePath = folder.path() + "/standin.db", .unixMs = testStartMs});
    };
    // Moves to the database on disk before any player exists, so that the accounts are in the file
    // from the start.
    restart();
    signUp();
    startMatch();
    restart();
    // The second restart would show up as a gain if the stakes were given back again.
    restart();
    EXPECT_THAT(gains(), testing::Each(0));
    EXPECT_FALSE(core->tables.activeTableOf(players[two].id));
    core.reset();
}

TEST(Payout, FollowsThePremiumTiers) {
    struct Case {
        std::int64_t bet;
        int premiumType, stakes;
        std::int64_t incr;
        int multiplier;
    };
    // Stakes is how many bets come back: 2 for a win, 1 for a returned stake, 0 for a loss.
    // Without premium, a win at 2,000,000 pays 4,000,000 less 5 percent, which is 3,800,000. Type
    // 1 doubles the win at 1,000,000, pays it plainly at 2,000,000 and takes 4 percent at
    // 2,500,000. A loser with premium gets a part of the bet back, 20 of 1000 for type 1 and 100
    // for type 3.
    const Case cases[] = {
        {1'000'000, 0, 2, 2'000'000, 1},
        {2'000'000, 0, 2, 3'800'000, 1},
        {1'000'000, 1, 2, 4'000'000, 2},
        {2'000'000, 1, 2, 4'000'000, 1},
        {2'500'000, 1, 2, 4'800'000, 1},
        {10'000'000, 2, 2, 40'000'000, 2},
        {25'000'000, 2, 1, 24'500'000, 1},
        {100'000'000, 3, 2, 400'000'000, 2},
        {highestBet, 3, 2, 2 * highestBet, 1},
        {1000, 0, 0, 0, 1},
        {1000, 1, 0, 20, 1},
        {1000, 3, 0, 100, 1},
    };
    for (const Case& each : cases) {
        const Payout payout = payoutFor({.won = each.stakes == 2, .stakes = each.stakes}, each.bet, each.premiumType);
        EXPECT_EQ(std::pair(payout.incr, payout.premiumMultiplier), std::pair(each.incr, each.multiplier))
            << &each - cases;
    }
    // Leaving forfeits even the 100 coins that a loser with the same premium would get.
    EXPECT_EQ(payoutFor({.left = true}, 1000, 3).incr, 0);
    EXPECT_EQ(payoutFor({.won = true}, 1000, 3).experience, 3 * payoutFor({.won = true}, 1000, 0).experience);
}

}  // namespace
}  // namespace brambek::standin
