/*
 * Checks a deal from the stacked deck to the first move: the trump it fixes, the numbering of the
 * pile, void deals and their penalty, the first mover and the exchange of a last trump. Some tests
 * deal a prepared deck through prepareDeal and dealAll, in that order, while others hand a
 * ready-made Deal to the rule. The rules write their results into a TableState, which is often
 * compared as a whole so that an unexpected change in any field fails the test.
 */
#include "rules/dealing.h"

#include "rules/exchange.h"
#include "tests/rules/cards.h"

#include <gtest/gtest.h>

namespace brambek::rules {
namespace {

using enum Suit;
using enum Venue;

/// A small deck in which the seat dealt first gets `first`, in that order, and the others the rest by descending id.
CardList stackedDeck(const std::vector<int>& first) {
    CardSet rest = cardsOf(Deck::cards24);
    // The wanted cards leave the rest first, or another seat could be dealt one of them.
    for (const int id : first) rest -= card(id);
    CardList order;
    for (const int id : first) {
        order.push_back(card(id));
        // The card just appended is also removed from the rest. Six wanted cards with three others
        // each make exactly 24, which uses up the deck.
        for (int other = 0; other < 3; ++other) rest -= order.emplace_back(rest.back());
    }
    return order;
}

TEST(Dealing, TheTrumpThatADealFixes) {
    // The trump comes from the first card outside the line: 51 is passed over and 25 makes it
    // hearts, although the diamond 17 has the lower id.
    const std::vector<int> mixed{51, 25, 17, 52, 53, 54};
    // No card here names a suit, so the deal leaves no trump offline and falls back to spades in
    // the other venues, unless a fixed suit applies.
    const std::vector<int> lineOnly{51, 52, 53, 54, 55, 56};
    struct Case {
        Venue venue;
        int round;
        Suit permaSuite;
        std::vector<int> firstHand;
        Suit trump;
    };
    const Case cases[] = {
        {offline, 1, none, mixed, none},     {offline, 1, clubs, mixed, none},
        {offline, 2, none, mixed, hearts},   {offline, 2, clubs, mixed, clubs},
        {offline, 2, none, lineOnly, none},  {offline, 2, clubs, lineOnly, none},
        {online, 1, none, mixed, none},      {online, 1, clubs, mixed, clubs},
        {online, 2, none, mixed, hearts},    {online, 2, none, lineOnly, spades},
        {online, 2, clubs, lineOnly, clubs}, {peerHosted, 2, none, lineOnly, spades},
    };
    // One table serves all cases, so prepareDeal must also clear away the previous deal.
    CardTable table(Deck::cards24);
    for (const Case& each : cases) {
        // Diamonds is a stale trump that no case expects, so a deal that forgets to set the suit
        // is noticed.
        TableState state{.round = each.round, .firstPlayerMove = Seat::four, .suite = diamonds};
        prepareDeal(state, table, stackedDeck(each.firstHand));
        dealAll(state, table, {.venue = each.venue, .permaSuite = each.permaSuite}, Seat::four);
        EXPECT_EQ(state.suite, each.trump) << "case " << &each - cases;
        EXPECT_TRUE(table.read().hands[Seat::four].containsAll(cards({51, 52, 53, 54})));
    }
}

TEST(Dealing, ThePileIsNumberedUpTo36InEitherDeck) {
    for (const Deck deck : {Deck::cards24, Deck::cards32}) {
        TableState state;
        CardTable table(deck);
        const CardList order = cardsOf(deck).list();
        prepareDeal(state, table, order);
        const std::vector<CardRow> rows = table.rows();
        // The numbers end at 36, so 24 cards start at 36 - 24 + 1 = 13. The large deck has 36 rows
        // with its four spare cards and starts at 1.
        EXPECT_EQ(rows.front().sort, deck == Deck::cards24 ? 13 : 1);
        EXPECT_EQ(rows.back(), (CardRow{.card = order.back(), .sort = 36}));
        EXPECT_EQ(table.topCard(), order.front());
    }
}

TEST(Dealing, TheFirstRuleOfTheFirstSeatMakesADealVoid) {
    // Places the two given hands at seats one and two, with sound hands at the others, and returns
    // the number of the rule that was broken, or 0.
    const auto found = [](CardSet one, CardSet two, RetakeRules rules) {
        const CardSet sound = cards({17, 16});
        const auto type = checkForRetake({.hands = {{one, two, sound, sound}}}, rules);
        return type ? number(*type) : 0;
    };
    const CardSet sound = cards({17, 51});
    const CardSet royal = cards({55, 56, 57, 58, 59, 16});
    EXPECT_EQ(found(sound, sound, {{1, 1, 1, 1, 1}}), 0);
    EXPECT_EQ(found(sound, cards({16, 51}), {{1, 1, 1, 1, 1}}), 1);
    // Seat one breaks rule 3 and seat two rule 1; the answer is 3, so the order of seats goes
    // before the order of rules.
    EXPECT_EQ(found(cards({13, 14, 15, 16, 17}), cards({16, 51}), {{1, 1, 1, 1, 1}}), 3);
    EXPECT_EQ(found(cards({14, 15, 16, 17, 51, 52, 53, 54, 55}), sound, {{1, 1, 1, 1, 1}}), 0);
    EXPECT_EQ(found(royal, sound, {{1, 1, 1, 1, 1}}), 2);
    EXPECT_EQ(found(royal - QUEEN_TREF, sound, {{1, 1, 1, 1, 1}}), 4);
    // The same hand gave 2 with all rules on, so it breaks both 2 and 5 and the lower number is
    // reported.
    EXPECT_EQ(found(royal, sound, {{0, 0, 0, 0, 1}}), 5);
    EXPECT_EQ(found(royal, {}, {}), 0);
}

TEST(Dealing, TheThirdVoidDealCostsTwoPointsAndPassesTheDealOn) {
    struct Case {
        Options options;
        int round;
        Team receiver;
        Seat firstSeat, firstPlayerMove;
        int roundAfter;
    };
    const Case cases[] = {
        {{.venue = offline}, 1, Team::one, Seat::two, Seat::four, 1},
        {{.venue = offline}, 2, Team::two, Seat::one, Seat::one, 2},
        {{.venue = offline, .pointsGoToWinners = true}, 2, Team::one, Seat::one, Seat::one, 2},
        {{.venue = online}, 1, Team::two, Seat::one, Seat::one, 1},
        {{.venue = peerHosted}, 1, Team::two, Seat::one, Seat::one, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        TableState state{.round = each.round, .firstPlayerMove = Seat::four};
        // The count of void deals lives in the state, so these calls are not repetition: the first
        // two just raise it and the third brings the penalty.
        EXPECT_FALSE(countRetake(state, each.options).penalty);
        EXPECT_FALSE(countRetake(state, each.options).penalty);
        const Retake third = countRetake(state, each.options);
        EXPECT_EQ(third.penalty.value().receiver, each.receiver);
        EXPECT_EQ(third.firstSeat, each.firstSeat);

        // Fields not named here must be at their defaults, so the count of void deals has to start
        // again after the penalty. Among these cases the round moves on for peerHosted alone.
        TableState expected{.round = each.roundAfter, .firstPlayerMove = each.firstPlayerMove};
        expected.matchPoints(each.receiver) = 2;
        EXPECT_EQ(state, expected);
    }
}

TEST(Dealing, ACardFindsTheFirstMoverOfTheFirstDealOnly) {
    // The jack sits with seat two and the ace with seat three, so the seat that begins tells which
    // card was looked for.
    const Deal deal{.hands = {{CardSet{}, jackOfClubs, aceOfDiamonds, {}}}};
    TableState byJack{.drawTries = 2};
    acceptDeal(byJack, deal, {});
    EXPECT_EQ(byJack, (TableState{.firstPlayerMove = Seat::two, .whatPlayerIsMakingTurn = Seat::two}));
    EXPECT_TRUE(needsTrumpChoice(byJack));

    const Options aceRule{.permaSuite = clubs, .firstTurnCard = FirstTurnCard::aceOfDiamonds};
    TableState byAce;
    acceptDeal(byAce, deal, aceRule);
    EXPECT_EQ(byAce.whatPlayerIsMakingTurn, Seat::three);
    EXPECT_EQ(byAce.firstTurnRequiredCardID, aceOfDiamonds);
    EXPECT_FALSE(needsTrumpChoice(byAce));

    // From the second round on the stored first mover simply gets the turn; neither card is looked
    // for and none is required.
    TableState later{.round = 2, .firstPlayerMove = Seat::four};
    acceptDeal(later, deal, aceRule);
    EXPECT_EQ(later, (TableState{.round = 2, .firstPlayerMove = Seat::four, .whatPlayerIsMakingTurn = Seat::four}));
    EXPECT_FALSE(needsTrumpChoice(later));
}

/// The holders in the order in which they are asked, as seat numbers.
std::vector<int> asked(const TableState& state, const Deal& deal, const Options& options) {
    std::vector<int> seats;
    // Each answer is fed back as the team already asked, and the loop ends when nobody else
    // qualifies.
    std::optional<Team> after;
    while (const auto lastTrump = nextLastTrump(state, deal, options, after)) {
        seats.push_back(number(lastTrump->holder));
        after = teamOf(lastTrump->holder);
    }
    return seats;
}

TEST(Exchange, WhoIsAskedAndInWhichOrder) {
    using Seats = std::vector<int>;
    // With hearts as trump every seat holds exactly one trump, since 51 and 59 belong to the line.
    // All could be asked, so the results show the order and that a team is asked once.
    const Deal singles{.hands = {{cards({21, 11}), cards({25, 15}), cards({51, 16}), cards({59, 17})}}};
    const TableState first{.suite = hearts};
    const TableState later{.round = 2, .suite = hearts};
    EXPECT_EQ(asked(first, singles, {.venue = offline}), (Seats{4, 1}));
    EXPECT_EQ(asked({.suite = hearts, .firstTurnRequiredCardID = aceOfDiamonds}, singles, {.venue = offline}), Seats{});
    EXPECT_EQ(asked(first, singles, {.venue = online}), Seats{});
    EXPECT_EQ(asked(later, singles, {.venue = online}), (Seats{1, 2}));
    EXPECT_EQ(asked(later, singles, {.venue = online, .hostSeat = Seat::four}), (Seats{4, 1}));
    EXPECT_EQ(asked(later, singles, {.venue = online, .hostSeat = Seat::two}), (Seats{2, 3}));

    // Seat one also has a single trump but is passed over, because the partner's six cards are all
    // trumps. Seat four is asked, as its partner holds a plain 11.
    const Deal partnerOfTrumps{.hands = {{cards({21}), cards({11}), cards({51, 52, 53, 54, 55, 56}), cards({25})}}};
    EXPECT_EQ(asked(later, partnerOfTrumps, {.venue = online, .cardsAmount = Deck::cards24}), Seats{4});
}

TEST(Exchange, OnlyAPlainCardInReturnLeavesTheHolderWithoutTrumps) {
    CardTable table;
    const TableState state{.suite = hearts};
    EXPECT_FALSE(exchangeLastTrump(state, table, {Seat::four, card(25)}, card(51)));
    EXPECT_TRUE(exchangeLastTrump(state, table, {Seat::one, card(26)}, card(17)));
    // Each trump went to the partner and the returned card came back: 25 to seat two for 51, and
    // 26 to seat three for 17.
    EXPECT_EQ(table.read().hands, (PerSeat<CardSet>{{card(17), card(25), card(26), card(51)}}));
}

}  // namespace
}  // namespace brambek::rules
