// One match under faults that a seed draws: late, split, lossy and cut links, suspends, restarts and stray touches.
// When they stop, the match has to end, the tables have to agree, and each stake has to be taken and settled once.
//
// A failure names its seed. BRAMBEK_SIMULATION_SEEDS=17 replays it, and BRAMBEK_SIMULATION_SEEDS=1-1000 runs many.

#include <fmt/format.h>

#include <cstdlib>

#include "base/numbers.h"
#include "base/random.h"
#include "engine/stage.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "standin/store.h"
#include "tests/online/online_games.h"

namespace brambek {
namespace {

constexpr double matchLimitMs = 40 * 60'000;
constexpr std::int64_t bet = protocol::lowestBet;

struct SeedRange {
    std::uint64_t first = 1;
    std::uint64_t last = 3;
};

SeedRange seedsToRun() {
    const char* text = std::getenv("BRAMBEK_SIMULATION_SEEDS");
    if (!text) return {};
    const std::string_view range(text);
    const std::size_t dash = range.find('-');
    const auto first = parseInt(range.substr(0, dash));
    const auto last = dash == std::string_view::npos ? first : parseInt(range.substr(dash + 1));
    if (!first || !last || *first < 0 || *last < *first) {
        ADD_FAILURE() << "BRAMBEK_SIMULATION_SEEDS is a seed or a range such as 1-1000, not " << range;
        return {1, 0};
    }
    return {static_cast<std::uint64_t>(*first), static_cast<std::uint64_t>(*last)};
}

bool awaitsAction(const std::string& status) {
    return status != "draw" && status != "results" && !status.starts_with("waiting");
}

class Simulation {
public:
    explicit Simulation(std::uint64_t seed) : games_(seed), random_(seed) {}

    void run() {
        // A restarted game goes through the lobby, which would pay the day's reward; that is no part of the match.
        standin::Core& standin = games_.standin();
        for (const int number : games_.everyone) {
            standin.store.run("INSERT OR REPLACE INTO daily_rewards VALUES (?, ?, 1)",
                              {games_.game(number).player.userID, standin.calendar.day() + 1});
            before_[number] = games_.coins(number);
        }
        games_.sitDown(drawOptions());
        games_.autoplay(true);
        for (const int number : games_.everyone) games_.client(number).link.roughen(random_.next());

        strikeFor(random_.between(20'000, 150'000));
        calmDown();
        if (isRunning()) {
            games_.autoplay(false);
            ASSERT_TRUE(games_.soon([&] { return !isRunning() || (games_.agree() && awaitsAction(games_.status(1))); },
                                    120'000))
                << views();
            games_.autoplay(true);
        }
        ASSERT_TRUE(games_.soon([&] { return !isRunning(); }, matchLimitMs)) << views();
        // The games show the last trick and the deal's results before they book the end.
        EXPECT_TRUE(games_.soon([&] {
            return std::ranges::all_of(games_.everyone, [&](int number) {
                return games_.game(number).stage.scenes.currentName() != "gamenetwork" ||
                       games_.game(number).settings.getInt("online_games") > 0;
            });
        }));
        // The results name a player who left or ran out of time once the server's figures are in, or 3 s later.
        games_.wait(4000);
        playedOut_ = std::ranges::none_of(games_.everyone, [&](int number) {
            return games_.sees("key time_out", number) || games_.sees("key left_the_game", number);
        });
        expectSettledOnce();
        expectTheSameEnd();
    }

    /// Whether the match was played to its end, rather than ended by a player who left or ran out of time.
    bool wasPlayedOut() const { return playedOut_; }

private:
    protocol::TableOptions drawOptions() {
        protocol::TableOptions options{.cards = random_.chance(0.5) ? 24 : 32,
                                       .firstTurn = random_.between(1, 2),
                                       .pointsToWin = random_.chance(0.7) ? 6 : 12};
        if (random_.chance(0.3)) {
            options.permanentTrumpActive = true;
            options.permanentTrump = random_.between(1, 4);
        }
        for (bool& rule : options.retakes) rule = random_.chance(0.5);
        return options;
    }

    bool isRunning() const { return games_.standin().tables.find(games_.tableID).has_value(); }

    void strikeFor(int faultsMs) {
        for (int elapsed = 0; elapsed < faultsMs && isRunning();) {
            const int pause = random_.between(100, 6000);
            games_.wait(pause);
            elapsed += pause + strike(random_.between(1, 4));
        }
    }

    /// One fault for game `victim`, and how long it took.
    int strike(int victim) {
        // Now and then long enough for the server or the game to give the other up.
        const int lasting = random_.chance(0.1) ? random_.between(20'000, 80'000) : random_.between(300, 20'000);
        switch (random_.below(7)) {
            case 0:
                games_.run(fmt::format("@{0} link down \n wait {1} \n @{0} link up", victim, lasting));
                return lasting;
            case 1: games_.run(fmt::format("@{0} suspend \n wait {1} \n @{0} resume", victim, lasting)); return lasting;
            case 2:
                // The way back goes through the lobby, as after a crash; the match may have ended meanwhile.
                games_.run(fmt::format("@{0} restart \n @{0} until scene menu \n @{0} scene lobby", victim));
                games_.run(fmt::format("@{} autoplay on", victim));
                return 0;
            case 3:
                games_.attempt(
                    fmt::format("@{} tap at {} {}", victim, random_.between(0, 1366), random_.between(0, 768)));
                return lookAway(victim, lasting);
            case 4:
                games_.attempt(fmt::format("@{} drag at {} {} {} {} {}", victim, random_.between(0, 1366),
                                           random_.between(0, 768), random_.between(0, 1366), random_.between(0, 768),
                                           random_.between(50, 900)));
                return lookAway(victim, lasting);
            case 5: games_.client(victim).link.roughen(random_.next()); return 0;
            default: return loseSome(victim, lasting);
        }
    }

    /// For a while a share of what the game sends and receives is lost, on a new connection that is smooth, since a
    /// message can only be lost whole.
    int loseSome(int victim, int lasting) {
        games_.client(victim).link.smoothen();
        games_.run(fmt::format("@{0} link down \n @{0} link up", victim));
        const auto lose = [share = random_.uniform(0.05, 0.4),
                           random = std::make_shared<Random>(random_.next())](const protocol::Envelope& message) {
            return message.action != protocol::MessageID::ping && random->chance(share);
        };
        games_.loseIncoming[victim] = games_.loseOutgoing[victim] = lose;
        games_.wait(lasting);
        games_.loseIncoming[victim] = games_.loseOutgoing[victim] = {};
        return lasting;
    }

    /// A touch may have opened a player's profile, which the player closes after a while.
    int lookAway(int victim, int lasting) {
        games_.wait(lasting);
        closeProfile(victim);
        return lasting;
    }

    void closeProfile(int number) { games_.attempt(fmt::format("@{} tap image images/friends/close", number)); }

    void calmDown() {
        for (const int number : games_.everyone) {
            closeProfile(number);
            games_.client(number).link.smoothen();
            games_.run(fmt::format("@{0} link up \n @{0} resume \n @{0} autoplay on", number));
        }
    }

    /// Each balance has moved by what the server booked for the match, and each record by one match.
    void expectSettledOnce() {
        const Json rows = games_.standin().store.rows(
            "SELECT pos, user, bet, incr FROM match_seats WHERE table_id = ? ORDER BY pos", {games_.tableID});
        ASSERT_EQ(rows.size(), 4) << rows.dump();
        for (const Json& row : rows.items()) {
            const int number = *row["pos"].asInt();
            ASSERT_TRUE(row["incr"].asInt64()) << "the stake of seat " << number << " was not settled";
            EXPECT_EQ(*row["bet"].asInt64(), bet);
            EXPECT_EQ(games_.coins(number), before_[number] - bet + *row["incr"].asInt64()) << "seat " << number;
            const auto account = games_.standin().accounts.find(games_.game(number).player.userID);
            EXPECT_EQ(account->wins + account->loses, 1) << "seat " << number;
        }
        EXPECT_FALSE(games_.standin().tables.activeTableOf(games_.game(1).player.userID));
    }

    /// Every game that is at the table has booked the end that the server booked, once, and shows the same points. A
    /// game that was away when the match ended only learns that it is over, and one that lost the last card learns the
    /// end from the server; all that saw the last card show the same cards. When a player leaves or runs out of time, a
    /// game may have applied a move of its own that never reached the server, so then only the points are compared.
    void expectTheSameEnd() {
        std::optional<std::string> points;
        std::optional<std::string> scored;
        for (const int number : games_.everyone) {
            const Settings& settings = games_.game(number).settings;
            const int played = settings.getInt("online_games");
            EXPECT_LE(played, 1) << "game " << number << " booked the end twice";
            if (games_.game(number).stage.scenes.currentName() == "gamenetwork") {
                EXPECT_EQ(played, 1) << "game " << number << " is at the table and has not booked the end";
                const std::string view = games_.commonView(number);
                EXPECT_EQ(pointsIn(view), points.value_or(pointsIn(view))) << "game " << number;
                points = pointsIn(view);
                if (playedOut_ && view.starts_with("waiting_for_deck")) {
                    EXPECT_EQ(view, scored.value_or(view)) << "game " << number;
                    scored = view;
                }
            }
            if (played == 0) continue;
            const auto account = games_.standin().accounts.find(games_.game(number).player.userID);
            EXPECT_EQ(settings.isOn("playerWinning"), account->wins == 1) << "game " << number;
        }
        EXPECT_TRUE(!playedOut_ || scored) << "no game at the table saw the match played out";
    }

    static std::string pointsIn(const std::string& view) {
        const std::size_t start = view.find(" points ");
        return view.substr(start, view.find(" eggs ") - start);
    }

    std::string views() const {
        std::string text;
        for (const int number : games_.everyone) text += games_.commonView(number) + "\n";
        return text;
    }

    OnlineGames games_;
    Random random_;
    std::array<std::int64_t, 5> before_{};
    bool playedOut_ = false;
};

TEST(Simulation, AfterRandomFaultsTheMatchEndsAgreedAndEachStakeIsSettledOnce) {
    const SeedRange seeds = seedsToRun();
    const auto failures = [] {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        int count = 0;
        for (int part = 0; part < result.total_part_count(); ++part) count += result.GetTestPartResult(part).failed();
        return count;
    };
    int failedSeeds = 0;
    int playedOut = 0;
    for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed) {
        SCOPED_TRACE(fmt::format("replay with BRAMBEK_SIMULATION_SEEDS={}", seed));
        const int before = failures();
        Simulation simulation(seed);
        simulation.run();
        playedOut += simulation.wasPlayedOut();
        if (failures() > before) {
            ++failedSeeds;
            fmt::print("seed {} failed\n", seed);
        }
    }
    if (seeds.last > seeds.first) {
        fmt::print("{} of {} seeds failed; {} matches were played out, the others ended by a leaver or a time-out\n",
                   failedSeeds, seeds.last - seeds.first + 1, playedOut);
    }
}

}  // namespace
}  // namespace brambek
