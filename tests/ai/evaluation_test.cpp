/*
 * Pins the scores that the evaluation gives to single leads and follows. Each case is a View built
 * by hand, a card and the expected sum, with the terms left unadded so that a failure points to
 * the weight that moved. Cases that differ in one fact, such as a void or an unseen trump, stand
 * side by side, and the difference of their scores is the price of that fact.
 */
#include "ai/evaluation.h"

#include "tests/rules/cards.h"

#include <gtest/gtest.h>

namespace brambek::ai {
namespace {

using namespace rules;

/// Seat one's view with clubs as trumps; `before` are the cards played so far, the lead first.
View viewOf(CardSet hand, CardSet unseen, const std::vector<int>& before = {}) {
    View view{.trump = Suit::clubs, .hand = hand, .unseen = unseen};
    // The first card goes to the seat from which the last one ends just before seat one. For {27,
    // 22} that is seat three, so the partner led.
    Seat seat = seatAfter(Seat::one, seatCount - static_cast<int>(before.size()));
    for (const int id : before) {
        view.table |= view.played[seat] = card(id);
        seat = nextPlayer(seat);
    }
    // A lead has no suit to follow, so turnSuite keeps its default then.
    if (!before.empty()) view.turnSuite = card(before.front()).suite();
    return view;
}

// The view is taken by value, so the shared views can be reused. Its trump must already be set, as
// the show-out is marked against it.
View withVoid(View view, Seat seat, Suit suit) {
    view.voids[seat].markShowOut(suit, view.trump);
    return view;
}

struct Case {
    const char* name;
    View view;
    int id;
    double score;
};

TEST(Evaluation, Leads) {
    // This ace is the base for the next two cases: an opponent's void costs 3.3, the partner's
    // costs nothing.
    const View topAce = viewOf(cards({27}), cards({22, 23, 24, 51}));
    const Case cases[] = {
        {"the top of a suit", topAce, 27, 17},
        {"into a void", withVoid(topAce, Seat::two, Suit::hearts), 27, 17 - 3.3},
        {"the partner's void is no danger", withVoid(topAce, Seat::three, Suit::hearts), 27, 17},
        {"a thin suit", viewOf(cards({27}), cards({22, 51})), 27, 8.2},
        {"a thin suit without trumps about", viewOf(cards({27}), cards({22})), 27, 17},
        {"a lone ten under the ace", viewOf(cards({26}), cards({27})), 26, 3 - 6 + 3},
        {"flushing the kocherga out", viewOf(cards({51, 58}), cards({52, 53, 59})), 51, 6 - 0.6 - 0.2 + 5},
        {"the queen is held", viewOf(cards({12, 13, 58}), cards({59})), 58, 6 - 0.9 - 40 - 6 - 1.6 - 60},
        {"the kocherga, early", viewOf(cards({12, 13, 14, 15, 16, 59}), cards({51, 52, 53})), 59, 6 - 25 - 1.8 - 6},
    };
    for (const Case& each : cases) EXPECT_NEAR(evaluateLead(each.view, card(each.id)), each.score, 1e-9) << each.name;
}

TEST(Evaluation, Follows) {
    // Seat four led 25, worth 4, and the ace adds 11, which makes the 15 below. While 51 is unseen
    // just 0.35 of it counts: 5.25 - 5.5 = -0.25. Once seat two has no trumps it counts in full,
    // giving 9.5.
    const View second = viewOf(cards({27, 22}), cards({51}), {25});
    // Seat four led a heart and seat two plays next. Its void in hearts turns the bonus of 30 into
    // a loss of 100.
    const View queenOnHearts = viewOf(cards({58, 12, 13}), cards({59}), {22});
    const Case cases[] = {
        {"feeding the partner's ace", viewOf(cards({26, 24}), {}, {22, 27, 23}), 26, 21 - 5},
        {"a take that may be trumped", second, 27, 15 * 0.35 - 5.5},
        {"the next seat has no trumps", withVoid(second, Seat::two, TRUMP_LINE), 27, 15 - 5.5},
        {"leaving it to the partner", second, 22, -4 * 0.5},
        {"the partner may be overtaken", viewOf(cards({26, 24}), cards({51}), {27, 22}), 26, 21 * 0.15 - 5},
        {"a void for the queen", viewOf(cards({12, 58}), cards({59}), {22, 23, 27}), 12, -11 + 6 * 2.5},
        {"the queen on a fresh lead", queenOnHearts, 58, 3 * 0.35 - 14.7 + 30},
        {"the queen before a void", withVoid(queenOnHearts, Seat::two, Suit::hearts), 58, 3 * 0.35 - 14.7 - 100},
        {"the catch", viewOf(cards({59}), {}, {58}), 59, 3 - 37.6 + 120},
        {"the partner's queen", viewOf(cards({59}), {}, {58, 51}), 59, 5 - 37.6},
    };
    // The expected values are floating-point sums, so they are compared with a tiny tolerance.
    for (const Case& each : cases) EXPECT_NEAR(evaluateFollow(each.view, card(each.id)), each.score, 1e-9) << each.name;
}

}  // namespace
}  // namespace brambek::ai
