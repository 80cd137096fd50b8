/*
 * Tests the computer player by its results, since its choices are partly random. Long runs of
 * self-play compare the difficulty levels and prove that hidden cards have no influence; small
 * fixed tables pin down its notes, its deliberate slips and the forced first lead. One player
 * object often serves all four seats, so its level may change from turn to turn and its notes must
 * be cleared between deals. The opening choices are plain functions of a hand and are checked
 * directly.
 */
#include "ai/computer_player.h"

#include "tests/ai/self_play.h"
#include "tests/rules/cards.h"

namespace brambek::ai {
namespace {

using namespace rules;

/// The match points per deal by which `level` beats `otherLevel`, each deal being played from both sides.
double advantage(Deck deck, int level, int otherLevel, int deals) {
    // The player is built on this table's cards once and sees every later deal through them.
    SelfPlay table(deck);
    Random random(1);
    ComputerPlayer player(table.cards, random);
    int balance = 0;
    for (int seed = 0; seed < deals; ++seed) {
        // The same seed is dealt twice with the levels swapped between the teams, so a lucky hand
        // helps both levels alike.
        for (const Team side : bothTeams) {
            table.deal(seed);
            // The dealing makes even seeds the first round of a match. Setting the round
            // afterwards lets all deals be played and scored as round 2.
            table.state.round = 2;
            player.cleanPlayerSettings();
            const DealScore score = table.play([&] {
                // One object plays both teams, so the level has to be set before each move.
                player.setDifficulty(teamOf(table.state.whatPlayerIsMakingTurn) == side ? level : otherLevel);
                return player.getAiTurn(table.state);
            });
            balance += score.winner == side ? score.matchPoints : -score.matchPoints;
        }
    }
    // Each seed counts as two deals, and 2.0 keeps the division from truncating. With 500 seeds a
    // balance of 50 points gives 50 / 1000 = 0.05, the gain that a level has to exceed.
    return balance / (2.0 * deals);
}

TEST(ComputerPlayer, PlaysLegallyAndEachLevelBeatsTheOneBelow) {
    for (const Deck deck : bothDecks) {
        for (const int level : {2, 3}) {
            const double gain = advantage(deck, level, level - 1, 500);
            RecordProperty(fmt::format("level{}_cards{}", level, cardCount(deck)), fmt::format("{:.2f}", gain));
            EXPECT_GT(gain, 0.05) << "level " << level << ", " << cardCount(deck) << " cards";
        }
    }
}

/// Copies the table, but deals the cards that `viewer` cannot see anew among the other hands.
void copyWithHiddenCardsShuffled(const CardTable& from, CardTable& to, Seat viewer, Random& random) {
    std::vector<CardRow> rows = from.rows();
    // The partition puts cards that the viewer knows first and returns the rest, the cards in the
    // other hands. It is a range into rows, so the swaps below change rows itself.
    const auto hidden = std::ranges::partition(
        rows, [&](const CardRow& row) { return row.inPlay != InPlay::inHand || row.player == viewer; });
    // Swapping owners rather than drawing new ones keeps the size of each hand.
    for (CardRow& row : hidden) std::swap(row.player, random.pick(hidden).player);
    for (const CardRow& row : rows) to.restore(row);
}

TEST(ComputerPlayer, CannotSeeTheOtherHands) {
    Random mixer(9);
    for (const Deck deck : bothDecks) {
        SelfPlay table(deck);
        CardTable shuffled(deck);
        // Equal seeds keep the two players in step as long as both are asked once per turn. The
        // shuffling draws from mixer so that it does not disturb them.
        Random random(3);
        Random sameRandom(3);
        ComputerPlayer player(table.cards, random);
        ComputerPlayer twin(shuffled, sameRandom);
        for (int seed = 0; seed < 1000; ++seed) {
            table.deal(seed);
            for (ComputerPlayer* each : {&player, &twin}) {
                each->setDifficulty(1 + seed % 3);
                each->cleanPlayerSettings();
            }
            table.play([&] {
                // The twin gets the same state but other hidden hands, so a choice that depended
                // on those hands would sooner or later differ.
                copyWithHiddenCardsShuffled(table.cards, shuffled, table.state.whatPlayerIsMakingTurn, mixer);
                const auto card = player.getAiTurn(table.state);
                EXPECT_EQ(twin.getAiTurn(table.state), card);
                return card;
            });
        }
    }
}

TEST(ComputerPlayer, NotesShowOutsAndAnswersNothingForAnEmptyHand) {
    CardTable table;
    Random random(1);
    ComputerPlayer player(table, random);
    TableState state{.suite = Suit::clubs, .whatPlayerIsMakingTurn = Seat::one};
    EXPECT_FALSE(player.getAiTurn(state));

    // Seat three needs a card, because the notes are checked after a turn that it takes.
    give(table, Seat::three, cards({13}));
    playCard(state, table, card(51));
    playCard(state, table, card(27));
    EXPECT_EQ(player.getAiTurn(state), card(13));
    EXPECT_EQ(player.playersSettings[Seat::one], VoidRecord{});
    // Seat two laid a heart on a trump lead. That shows it out of clubs, the trump suit, and of
    // the trump line, which are the third and fifth flags, and sets the last flag as well.
    EXPECT_EQ(player.playersSettings[Seat::two], (VoidRecord{{{false, false, true, false, true}}, true}));
}

TEST(ComputerPlayer, TheLowerLevelsSometimesPlayTheSecondBestCardAndTiesGoToTheLowerId) {
    CardTable table;
    give(table, Seat::two, cards({12, 13, 22, 23, 27, 47}));
    // Two hearts and two spades are out against seat two, so its aces 27 and 47 face like suits.
    // The tie makes 27 the best card and 47 the slip.
    give(table, Seat::three, cards({15, 16, 25, 26, 45, 46}));
    const TableState state{.suite = Suit::clubs, .whatPlayerIsMakingTurn = Seat::two};
    Random random(1);
    ComputerPlayer player(table, random);
    for (const auto& [level, slipsInThousand] : {std::pair{1, 250}, {2, 80}}) {
        player.setDifficulty(level);
        std::map<int, int> times;
        for (int run = 0; run < 1000; ++run) ++times[player.getAiTurn(state).value().id()];
        // Level 1 should slip 210 to 290 times in 1000. The standard deviation is about 14 there
        // and 9 at level 2, so 40 leaves room for chance.
        EXPECT_NEAR(times[47], slipsInThousand, 40) << level;
        EXPECT_EQ(times[27] + times[47], 1000) << level;
    }
}

TEST(ComputerPlayer, LeadsTheRequiredFirstCardAtEveryLevelAndOnlyWhenItHoldsIt) {
    CardTable table;
    give(table, Seat::two, cards({12, 17, 47, 58}));
    give(table, Seat::three, cards({13, 27, 46, 57}));
    Random random(1);
    ComputerPlayer player(table, random);
    for (const int level : {1, 2, 3}) {
        player.setDifficulty(level);
        // The lower levels slip at random, so one run would not show that the forced lead is
        // exempt.
        for (int run = 0; run < 20; ++run) {
            TableState state{.firstPlayerMove = Seat::two,
                             .suite = Suit::spades,
                             .whatPlayerIsMakingTurn = Seat::two,
                             .firstTurnRequiredCardID = aceOfDiamonds};
            EXPECT_EQ(player.getAiTurn(state), aceOfDiamonds) << level;
            // Seat three lacks the required card, so the demand must not bind it.
            state.whatPlayerIsMakingTurn = Seat::three;
            EXPECT_TRUE(cards({13, 27}).contains(player.getAiTurn(state).value())) << level;
        }
    }
}

TEST(ComputerPlayer, ForgetsTheSameCardsAllThroughADeal) {
    const Deal deal{.taken = {{CardSet{}, cards({17, 59}), {}, {}}}};
    const auto unseen = [&](int level) {
        // The fixed 1000 decides which cards slip the memory, and the profile's chance decides how
        // many. Levels count from 1 and PROFILES from 0. Forgotten cards return to unseen, and
        // level 2 forgets a part of what level 1 does.
        return snapshot({.whatPlayerIsMakingTurn = Seat::one}, deal, 1000, PROFILES.at(level - 1).forgetChance).unseen;
    };
    EXPECT_EQ(unseen(1), cards({17, 59}));
    EXPECT_EQ(unseen(2), cards({17}));
    EXPECT_EQ(unseen(3), CardSet{});
}

TEST(Opening, TrumpChoiceAndExchange) {
    EXPECT_EQ(chooseSuite(cards({11, 15, 26, 27, 47})), Suit::hearts);
    EXPECT_EQ(chooseSuite(cards({26, 46, 51, 52})), Suit::hearts);
    EXPECT_EQ(chooseSuite(cards({51, 52})), Suit::diamonds);

    // A lone plain trump, 34, is offered. 54 is a trump of the trump line and does not qualify,
    // and without a trump suit there is nothing to give.
    EXPECT_TRUE(wantGiveLastTrump(cards({17, 34}), Suit::clubs));
    EXPECT_FALSE(wantGiveLastTrump(cards({17, 54}), Suit::clubs));
    EXPECT_FALSE(wantGiveLastTrump(cards({17}), Suit::none));

    // The ten goes back before the ace 27 or the low 42, and even the trump ten 36 goes before 44.
    // Without a ten the low 32 goes, not the queen or the kocherga.
    EXPECT_EQ(pickReturnCard(cards({27, 46, 42, 51}), Suit::clubs), card(46));
    EXPECT_EQ(pickReturnCard(cards({36, 44}), Suit::clubs), card(36));
    EXPECT_EQ(pickReturnCard(cards({32, 58, 59}), Suit::clubs), card(32));
}

}  // namespace
}  // namespace brambek::ai
