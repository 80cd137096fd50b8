/*
 * Plays whole matches and single deals on a local table, under autoplay or random touches. Referee
 * takes a table report at short intervals, works out which card is new and checks it against the
 * rules, and keeps the last state for use after the table has gone. Other tests leave tables
 * midway, or choose a seed whose deals are void, and check what is counted, charged and passed on.
 */
#include "engine/stage.h"
#include "shell/session.h"
#include "tests/table/local_table.h"

namespace brambek::table {
namespace {

/// Watches a table from outside and checks that each card comes from the right seat and is legal.
class Referee {
public:
    // Compares the report with the one before, so reports must come in order and often enough that
    // no more than one card appears between two.
    void look(const TableReport& report) {
        const rules::Deal deal = dealOf(report.cards);
        // Newly taken cards mean that a trick has ended. Its winner is worked out from the last
        // look, when the cards were still on the table, and must match who took them.
        if (!(deal.allTaken() - last_.allTaken()).empty()) {
            next_ = deal.playerOf((deal.allTaken() - last_.allTaken()).front());
            EXPECT_EQ(next_, getTrickLeader(trick_, last_));
        }
        const CardSet fresh = deal.onTable() - last_.onTable();
        ASSERT_LE(fresh.size(), 1) << "two chains of turns are running";
        if (!fresh.empty()) check(fresh.front(), deal, report.state);
        last_ = deal;
        state = report.state;
    }

    rules::TableState state;
    int cardsSeen = 0;

private:
    void check(Card card, const rules::Deal& deal, const rules::TableState& now) {
        const Seat seat = deal.playerOf(card);
        trick_ = now;
        trick_.turnStep = deal.onTable().size();
        // The first card of a deal has no trick before it to name the leader.
        if (trick_.turnStep == 1 && deal.allTaken().empty()) next_ = now.firstPlayerMove;
        EXPECT_EQ(seat, next_);
        // The card has already left the hand, so it is put back before asking what was legal.
        EXPECT_TRUE(legalCards(trick_, deal.hands[seat] | card, seat).contains(card)) << card.id();
        next_ = nextPlayer(seat);
        ++cardsSeen;
    }

    rules::Deal last_;
    rules::TableState trick_;
    Seat next_ = Seat::none;
};

/// More often than cards can follow one another.
constexpr double lookEvery = 250;

struct MatchCase {
    std::string name;
    std::string scene;
    std::map<std::string, int> settings;
};

// The test names are made from this, so they must differ and hold just letters, digits and
// underscores.
void PrintTo(const MatchCase& match, std::ostream* out) {
    *out << match.name;
}

class WholeMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(WholeMatch, IsPlayedByTheRulesCountedAndLeft) {
    LocalTableGame games;
    for (const auto& [name, value] : GetParam().settings) games.set(name, value);
    games.run("autoplay on \n scene " + GetParam().scene);

    Referee referee;
    for (int looks = 0; drive::shownTable(games.game()) && !HasFailure(); ++looks) {
        ASSERT_LT(looks, 10'000) << "the match hangs";
        referee.look(games.table().report());
        games.wait(lookEvery);
    }

    const Settings& settings = games.game().settings;
    // With points_go_to on, the player wins when team one reaches 12; with it off, when team two
    // does.
    const bool won = referee.state.matchPoints(settings.isOn("points_go_to") ? Team::one : Team::two) >= 12;
    EXPECT_GE(std::max(referee.state.playerTeamPoints, referee.state.opponentTeamPoints), 12);
    EXPECT_GE(referee.cardsSeen, 4);
    EXPECT_EQ(settings.getInt("wins"), won ? 1 : 0);
    EXPECT_EQ(settings.getInt("loses"), won ? 0 : 1);
    EXPECT_EQ(games.game().session.singleGamesPlayed, 1);
    EXPECT_EQ(games.game().stage.scenes.currentName(), "menu");
    EXPECT_EQ(games.problems(), std::vector<std::string>{});
}

const std::map<std::string, int> smallDeck{{"cards_amount", 1}, {"first_turn_card", 2}, {"points_go_to", 1},
                                           {"lucy_setting", 3}, {"deck_sort_type", 1},  {"remove_by_click", 1}};
const std::map<std::string, int> allRetakes{
    {"retake_type1", 1}, {"retake_type2", 1},   {"retake_type3", 1},           {"retake_type4", 1},
    {"retake_type5", 1}, {"deck_sort_type", 2}, {"permanent_trump_active", 1}, {"old_animaton_and_card_layout", 1},
    {"lucy_setting", 2}};

INSTANTIATE_TEST_SUITE_P(LocalTable, WholeMatch,
                         testing::Values(MatchCase{"alone", "game", {}}, MatchCase{"aloneSmallDeck", "game", smallDeck},
                                         MatchCase{"aloneAllRetakes", "game", allRetakes},
                                         MatchCase{"hotSeatSmallDeck", "game2players", smallDeck},
                                         MatchCase{"hotSeatAllRetakes", "game2players", allRetakes}),
                         testing::PrintToStringParamName());

/// One step of a finger that goes down, moves and comes up anywhere, mostly over the hands.
void fumble(Games& games, Random& random) {
    using Kind = InputEvent::Kind;
    // Half the touches aim at the bottom 148 units, and some of the others land there too: 0.5 +
    // 0.5 * 148 / 768, about 60 in 100.
    const Vec2 at{random.between(0, 1366), random.chance(0.5) ? random.between(620, 768) : random.between(0, 768)};
    const Kind next = random.chance(0.4) ? Kind::pointerMove : Kind::pointerUp;
    games.client().input({games.client().isTouching() ? next : Kind::pointerDown, at.x, at.y});
}

TEST(LocalTable, RandomTouchesNeitherCorruptNorStallADeal) {
    for (const std::string scene : {"game", "game2players"}) {
        LocalTableGame games;
        games.set("cards_amount", 1);
        games.run("autoplay on");
        Random random(7);
        Referee referee;
        int cardsSeen = 0;
        for (int step = 0; step < 2000 && !HasFailure(); ++step) {
            // The finger finds the way out too, in whatever phase the table is.
            if (!drive::shownTable(games.game())) {
                games.run("scene " + scene);
                // A new table needs a new referee, as the old deal would make wrong expectations;
                // the cards seen so far are added first.
                cardsSeen += std::exchange(referee, {}).cardsSeen;
            }
            fumble(games, random);
            referee.look(games.table().report());
            games.wait(random.between(0, 200));
        }
        EXPECT_GT(cardsSeen + referee.cardsSeen, 40) << scene;
    }
}

TEST(LocalTable, LeavingInAnyPhaseRecordsNothingAndLeavesNothingBehind) {
    LocalTableGame games;
    games.set("cards_amount", 1);
    games.run("autoplay on");
    // Ten rounds, from 0 to 38,700 ms. Those at 0, 12,900, 25,800 and 38,700 divide by 3 and use
    // game2players.
    for (int playedFor = 0; playedFor < 40'000; playedFor += 4'300) {
        games.run(fmt::format("scene {} \n wait {} \n scene menu", playedFor % 3 ? "game" : "game2players", playedFor));
        games.wait(3000);
        EXPECT_FALSE(games.sees("image small-popup"));
    }
    EXPECT_EQ(games.game().settings.getTotalGames(), 0);
}

/// Switches two re-deal rules on, and finds the first seed under which they make just the deals of `pattern` void.
std::uint64_t seedWithVoidDeals(LocalTableGame& games, const std::vector<bool>& pattern) {
    games.set("retake_type1", 1);
    games.set("retake_type3", 1);
    const rules::RetakeRules retakes = readRetakeRules(games.game().settings);
    for (std::uint64_t seed = 1;; ++seed) {
        // Must draw as the table does after reseed, or the deals found here are not the ones
        // played.
        Random shuffles = Random(seed).fork();
        // Shuffles one more deck per call, so the pattern's entries stand for deals in a row. A
        // misfit ends the attempt, and the next seed starts afresh.
        const auto nextDealFits = [&](bool isVoid) {
            return checkForRetake(Opening(rules::shuffledDeck({}, 1, shuffles)).deal, retakes).has_value() == isVoid;
        };
        if (std::ranges::all_of(pattern, nextDealFits)) return seed;
    }
}

TEST(LocalTable, AVoidDealIsCountedAtTheCheckChargedAtTheNoticeAndPassedOnAtTheShuffle) {
    LocalTableGame games;
    // The seed is sought while the script is being put together, so the retake rules are on before
    // the scene starts.
    games.run(fmt::format("reseed {} \n scene game", seedWithVoidDeals(games, {false, true, true, true})));
    // The first deal is valid and is played out, so the three void ones start from a known score.
    games.run("autoplay on \n until key total_score 90000 \n gone key total_score");
    const rules::TableState before = games.state();
    const Team charged = teamOf(before.firstPlayerMove);

    ASSERT_TRUE(games.until([&] { return games.state().drawTries == 3; }));
    EXPECT_EQ(games.state().matchPoints(charged), before.matchPoints(charged));
    games.run("until key retake3rd 520");
    EXPECT_EQ(games.state().drawTries, 0);
    EXPECT_EQ(games.state().matchPoints(charged), before.matchPoints(charged) + 2);
    // The charge leaves the first move where it was; it passes on once the notice is gone.
    EXPECT_EQ(games.state().firstPlayerMove, before.firstPlayerMove);
    games.run("gone key retake3rd");
    EXPECT_EQ(games.state().firstPlayerMove, nextPlayer(before.firstPlayerMove));
}

TEST(LocalTable, TheThirdVoidDealInARowCostsTwoPointsAndIsDealtOnFromTheNextSeat) {
    LocalTableGame games;
    games.run(fmt::format("reseed {} \n scene game \n until key retake", seedWithVoidDeals(games, {true, true, true})));
    // At the first notice the player's hand still lies face down.
    EXPECT_FALSE(games.view().cards[games.deal().hands[Seat::one].front()].isOpen());

    games.run("until key retake3rd \n until key pair_to_you 0 \n gone key retake3rd");
    EXPECT_EQ(games.state().playerTeamPoints, 2);
    EXPECT_EQ(games.state().round, 1);
    // Dealing has just begun again and seat two alone holds cards, so it went on from there.
    EXPECT_EQ(games.deal().inHands(), games.deal().hands[Seat::two]);
}

}  // namespace
}  // namespace brambek::table
