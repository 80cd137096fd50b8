/*
 * Checks the list-driven computer player in two ways: whole deals played by one player object in
 * all four seats, and single positions with one expected card. In the positions seat one is always
 * the player to move, and the cards before it are laid through playCard so that the state and the
 * table agree. The table must be filled before getAiTurn or chooseSuite is asked, since the answer
 * is read from it.
 */
#include "ai/ai_old.h"

#include "tests/ai/self_play.h"
#include "tests/rules/cards.h"

namespace brambek::ai {
namespace {

using namespace rules;

TEST(OldComputerPlayer, FinishesDealsWithLegalCards) {
    for (const Deck deck : bothDecks) {
        SelfPlay table(deck);
        Random random(1);
        OldComputerPlayer player(table.cards, random);
        for (int seed = 0; seed < 500; ++seed) {
            table.deal(seed);
            // The player object outlives the deal, so what it noted in the last one has to be
            // cleared.
            player.cleanPlayerSettings();
            // SelfPlay::play does the checking: each card must be legal, and a deal played to its
            // end must share out 120 points.
            table.play([&] { return player.getAiTurn(table.state); });
        }
    }
}

TEST(OldComputerPlayer, FollowsItsLists) {
    struct Case {
        const char* name;
        std::vector<int> before;
        CardSet hand;
        int expected;
        CardSet taken = {};
    };
    const Case cases[] = {
        {"a plain ace leads", {}, cards({12, 26, 37, 47}), 47},
        {"then the lowest plain card", {}, cards({15, 23, 33, 51}), 23},
        {"then the trump suit", {}, cards({37, 51}), 37},
        {"second: the highest high card", {22}, cards({23, 26, 27}), 27},
        {"second: the top trump that can be spared", {22}, cards({13, 37, 52, 59}), 52},
        {"second: the queen once the kocherga is out", {51}, cards({57, 58}), 58, KOCHERGA},
        {"the kocherga catches", {51, 58}, cards({52, 59}), 59},
        {"third: the queen stays home", {33, 34}, cards({57, 58}), 57},
        {"fourth: the queen comes out", {33, 34, 35}, cards({51, 58}), 58},
        {"points for the partner", {22, 27, 23}, cards({13, 46, 57}), 46},
        {"a rich trick is trumped low", {27, 22, 23}, cards({13, 33, 36, 51}), 36},
        {"two high cards are worth the queen", {26, 27}, cards({13, 51, 58}), 58},
        {"a poor trick gets the first low card", {25, 22, 23}, cards({16, 44, 51}), 44},
    };
    for (const Case& each : cases) {
        CardTable table;
        Random random(1);
        // The leader is set so that the turn comes round to seat one. With three earlier cards it
        // is seatAfter(one, 1), seat two; with none it is four seats on, seat one itself.
        const Seat leader = seatAfter(Seat::one, seatCount - static_cast<int>(each.before.size()));
        TableState state{.suite = Suit::clubs, .whatPlayerIsMakingTurn = leader};
        give(table, Seat::one, each.hand);
        // Taken cards are out of play, which is how the kocherga counts as gone in the case that
        // frees the queen.
        give(table, Seat::two, each.taken, InPlay::taken);
        for (const int id : each.before) playCard(state, table, card(id));
        EXPECT_EQ(OldComputerPlayer(table, random).getAiTurn(state), card(each.expected)) << each.name;
    }
}

TEST(OldComputerPlayer, NamesItsLongestSuit) {
    CardTable table;
    Random random(1);
    give(table, Seat::one, cards({22, 23, 46, 47}));
    give(table, Seat::two, cards({51}));
    // Two hearts meet two spades here, and the tie goes to hearts although the spades are higher.
    // Seat two's lone 51 belongs to no plain suit, so it names none.
    EXPECT_EQ(OldComputerPlayer(table, random).chooseSuite(Seat::one), Suit::hearts);
    EXPECT_EQ(OldComputerPlayer(table, random).chooseSuite(Seat::two), Suit::none);
}

}  // namespace
}  // namespace brambek::ai
