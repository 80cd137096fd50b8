/*
 * Checks one trick from the choice of legal cards to its collection. legalCards and winningCard
 * are tried on bare sets, the capture on a hand-built Deal, and the last test plays a full round
 * through playCard and collectTrick on a table. Teams are the seats facing each other, which
 * matters both for leading a trump and for the capture.
 */
#include "rules/trick.h"

#include "tests/rules/cards.h"

#include <gtest/gtest.h>

namespace brambek::rules {
namespace {

using enum Suit;

TEST(Trick, LegalCards) {
    struct Case {
        const char* name;
        TableState state;
        CardSet hand, legal;
    };
    // The hand is always tested for seat one, so a first mover at seat three is its partner and
    // one at seat two an opponent.
    const auto lead = [](Seat first) { return TableState{.firstPlayerMove = first, .suite = hearts}; };
    // A turnStep of 2 means that a card already lies on the table and its suit binds the hand.
    const auto follow = [](Suit led, Suit trump) {
        return TableState{.suite = trump, .turnStep = 2, .turnSuite = led};
    };
    const Case cases[] = {
        {"the first mover's team leads anything", lead(Seat::three), cards({13, 23, 51}), cards({13, 23, 51})},
        {"the other team leads no trump", lead(Seat::two), cards({13, 23, 51}), cards({13})},
        {"unless it has nothing else", lead(Seat::two), cards({23, 51}), cards({23, 51})},
        {"the ace rule", {.firstTurnRequiredCardID = aceOfDiamonds}, cards({17, 59}), cards({17})},
        {"any trump follows a trump", follow(hearts, hearts), cards({13, 23, 59}), cards({23, 59})},
        {"the trump suit follows the line", follow(trumpLine, hearts), cards({13, 23}), cards({23})},
        {"a queen is not of her suit", follow(hearts, clubs), cards({13, 56}), cards({13, 56})},
        {"suit must be followed", follow(diamonds, clubs), cards({13, 33, 55}), cards({13})},
        {"no trump suit", follow(trumpLine, none), cards({13, 51}), cards({51})},
    };
    for (const Case& each : cases) EXPECT_EQ(legalCards(each.state, each.hand, Seat::one), each.legal) << each.name;
}

TEST(Trick, TheWinnerIsAlwaysTheStrongestCard) {
    for (const Suit trump : {none, diamonds, spades}) {
        for (const Card led : allCards) {
            for (const Card other : allCards - led) {
                // A tie leaves the led card as the winner, because the other has to be strictly
                // stronger.
                const bool overtakes = cardStrength(other, led.suite(), trump) > cardStrength(led, led.suite(), trump);
                ASSERT_EQ(winningCard({led, other}, led.suite(), trump), overtakes ? other : led);
            }
        }
    }
    // The 47 is neither trump nor of the led suit, so its rank does not help; in the next trick
    // the low trump 22 beats 17.
    EXPECT_EQ(winningCard(cards({15, 16, 47}), diamonds, hearts), card(16));
    EXPECT_EQ(winningCard(cards({17, 22, 47}), diamonds, hearts), card(22));
    EXPECT_EQ(getTrickLeader({}, {}), Seat::none);
}

TEST(Trick, TheKochergaCapturesOnlyTheOtherTeamsQueen) {
    Deal deal;
    deal.played[Seat::two] = KOCHERGA;
    deal.played[Seat::four] = QUEEN_TREF;
    EXPECT_FALSE(kochergaVSQueenOnTable(deal));
    // The queen moves from the partner at seat four to the opponent at seat three, and now the
    // capture counts for team two.
    std::swap(deal.played[Seat::four], deal.played[Seat::three]);
    EXPECT_EQ(kochergaVSQueenOnTable(deal), Team::two);
}

TEST(Trick, GoesRoundTheTableAndToItsWinner) {
    CardTable table;
    TableState state{.suite = hearts, .whatPlayerIsMakingTurn = Seat::three, .firstTurnRequiredCardID = aceOfDiamonds};
    // Seat two alone gets cards, because its hand is what canPlay is asked about. The 45 is
    // refused while the 16 can follow the led diamond.
    give(table, Seat::two, cards({16, 45}));
    EXPECT_FALSE(playCard(state, table, card(17)));
    EXPECT_FALSE(playCard(state, table, card(22)));
    EXPECT_FALSE(playCard(state, table, card(47)));
    EXPECT_FALSE(canPlay(state, table.read(), card(45)));
    // The return value turns true with the fourth card, when the trick is complete.
    EXPECT_TRUE(playCard(state, table, card(16)));
    EXPECT_FALSE(canPlay(state, table.read(), card(45))) << "a full trick takes no fifth card";

    EXPECT_EQ(collectTrick(state, table), Seat::four);
    EXPECT_EQ(table.read().takenBy(Team::two), cards({17, 22, 47, 16}));
    // The winner has the turn, and the required ace is cleared, so it does not bind the next lead.
    EXPECT_EQ(state, (TableState{.suite = hearts, .whatPlayerIsMakingTurn = Seat::four}));
}

}  // namespace
}  // namespace brambek::rules
