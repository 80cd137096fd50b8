/*
 * Checks the sampling search at each of its stages: dealing the unseen cards, playing a sampled
 * deal out, averaging into scores and overruling a pick. The fast playout is compared with
 * PlainPlayout, a slow second implementation of the same policy, over positions reached by random
 * legal play. Scores are penalties seen from the viewer's team, so lower is better and -4 is a
 * caught queen. The global operator new and delete are replaced for the whole test program, so
 * that one test can count allocations.
 */
#include "ai/search.h"
#include "ai/playout.h"
#include "tests/ai/self_play.h"
#include "tests/rules/cards.h"

#include <cstdlib>
#include <new>

namespace {

/// Allocations made while `countingAllocations` is set.
thread_local bool countingAllocations = false;
// Both are thread-local, so allocations on other threads do not disturb the count.
thread_local int allocations = 0;

}  // namespace

// The default array and nothrow forms call this one, so they are counted too. A size of 0 asks for
// one byte because malloc(0) may return null, which operator new must not.
void* operator new(std::size_t size) {
    if (countingAllocations) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// Memory now comes from malloc, so both forms of delete have to hand it to free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace brambek::ai {
namespace {

using namespace rules;

/// The playout policy in its plainest form, on ordered lists: the yardstick for the fast one on bit sets.
class PlainPlayout {
public:
    // Starts from the tricks already taken in the view, not from zero. Each hand is sorted by the
    // sampled order, which decides between equal cards: the first of them wins in min and max. The
    // fast version has to break ties the same way.
    PlainPlayout(const View& view, const SampledDeal& deal)
        : view_(view), played_(view.played), led_(view.turnSuite), gone_(view.gone), taken_(view.goneTo) {
        for (const Seat seat : allSeats) {
            hands_[seat] = deal.hands[seat].list();
            std::ranges::sort(hands_[seat], {}, [&](Card each) { return deal.order.at(each.id()); });
        }
    }

    // Plays the deal to its end with first as the viewer's card and returns the penalty
    // difference. The trick may already hold cards from the view. The loop stops when the seat to
    // move has no cards left.
    int run(Card first) {
        const Team mine = teamOf(view_.player);
        for (Seat seat = view_.player; !hands_[seat].empty();) {
            const Card chosen = started_ ? choose(seat) : first;
            started_ = true;
            // The led suit has to be read before the card is laid, while an empty table still
            // marks a lead.
            if (trick().onTable().empty()) led_ = chosen.suite();
            std::erase(hands_[seat], chosen);
            played_[seat] = chosen;
            seat = nextPlayer(seat);
            if (trick().onTable().size() < seatCount) continue;
            // A kocherga meeting the queen ends the deal at once, whatever the points so far.
            if (const auto team = kochergaVSQueenOnTable(trick())) return team == mine ? -4 : 4;
            // The winner is looked up while the trick still lies there; it takes the cards and
            // leads next.
            seat = trick().playerOf(best());
            taken_[teamOf(seat)] |= trick().onTable();
            gone_ |= trick().onTable();
            played_ = {};
        }
        return roundPenaltyDiff(mine, {.points = {{cardPoints(taken_[Team::one]), cardPoints(taken_[Team::two])}},
                                       .tricks = {{!taken_[Team::one].empty(), !taken_[Team::two].empty()}}});
    }

private:
    // Wraps the played cards in a Deal so that the rules' own functions can judge the trick.
    Deal trick() const { return {.played = played_}; }
    // Needs at least one card on the table, since the result is dereferenced unchecked. The
    // callers make sure of that.
    Card best() const { return *winningCard(trick().onTable(), led_, view_.trump); }
    int strength(Card each) const { return cardStrength(each, led_, view_.trump); }

    // Works on a copy and keeps the order of the list, on which the choice between equal cards
    // depends.
    template <class Test>
    static CardList keep(CardList list, Test test) {
        std::erase_if(list, std::not_fn(test));
        return list;
    }

    // Picks the card that is the least loss. A trump costs 10 extra, and the queen 30 more while
    // the kocherga is about: 3 + 10 + 30 = 43 before the small strength term, against 13
    // afterwards. The kocherga is dearer still at 45 until the queen is gone, then drops to 25.
    Card cheapest(const CardList& moves) const {
        return std::ranges::min(moves, {}, [&](Card each) {
            if (each == KOCHERGA) return gone_.contains(QUEEN_TREF) ? 25.0 : 45.0;
            return cardPoints(each) + 0.05 * cardStrength(each, view_.trump, view_.trump) +
                   (each == QUEEN_TREF && !gone_.contains(KOCHERGA) ? 30 : 0) + (isTrump(each, view_.trump) ? 10 : 0);
        });
    }

    // Chooses by fixed rules in order, the first that applies deciding: catch the queen, get rid
    // of the queen, help the partner, then win if the trick is worth it.
    Card choose(Seat seat) const {
        const CardSet table = trick().onTable();
        CardSet hand;
        for (const Card each : hands_[seat]) hand |= each;
        const CardSet legal = table.empty() ? legalLead(hand, view_.trump, seat, view_.firstPlayer)
                                            : legalFollow(hand, led_, view_.trump);
        const CardList moves = keep(hands_[seat], [&](Card each) { return legal.contains(each); });
        const bool kochergaOut = gone_.contains(KOCHERGA);
        if (table.empty()) {
            // With the kocherga gone the queen can no longer be caught, so she leads at the first
            // chance.
            if (legal.contains(QUEEN_TREF) && kochergaOut) return QUEEN_TREF;
            const auto aces = keep(moves, [&](Card each) { return each.value() == 7 && !isTrump(each, view_.trump); });
            return aces.empty() ? cheapest(moves) : aces.back();
        }

        // Leaves out the partner's card, so that a queen of one's own side is not caught and the
        // partner's winning card is recognised below.
        const CardSet theirs = table - played_[partnerOf(seat)];
        const bool last = table.size() == 3;
        if (theirs.contains(QUEEN_TREF) && legal.contains(KOCHERGA)) return KOCHERGA;
        // With two cards left the queen goes now, unless an opponent has already laid the kocherga
        // in this trick.
        if (legal.contains(QUEEN_TREF) && !kochergaOut && !theirs.contains(KOCHERGA) && hand.size() == 2)
            return QUEEN_TREF;
        // The partner is winning. The last player can add points without risk of being overtaken,
        // but does so just from 4 points up; otherwise the cheapest card goes.
        if (!theirs.contains(best())) {
            const Card richest = std::ranges::max(moves, {}, [](Card each) { return cardPoints(each); });
            return last && cardPoints(richest) >= 4 ? richest : cheapest(moves);
        }
        // The kocherga is held back while the queen may still come from another hand. The queen
        // may win a trick if the kocherga is gone or nobody plays after her.
        const CardList winning = keep(moves, [&](Card each) {
            if (each == KOCHERGA && !gone_.contains(QUEEN_TREF) && !legal.contains(QUEEN_TREF)) return false;
            return strength(each) > strength(best()) && (each != QUEEN_TREF || kochergaOut || last);
        });
        if (winning.empty()) return cheapest(moves);
        const bool trumpsIn = isTrump(cheapest(winning), view_.trump) && !isTrumpTurn(led_, view_.trump);
        // Trumping a plain lead takes the last seat and 10 points on the table: an ace and blanks
        // make 11 and are trumped. Winning without that takes 4 points from any seat.
        return (trumpsIn ? last && cardPoints(table) >= 10 : cardPoints(table) >= 4) ? cheapest(winning)
                                                                                     : cheapest(moves);
    }

    // Held by reference, so the view has to outlive this object.
    const View& view_;
    PerSeat<CardList> hands_;
    PerSeat<CardSet> played_;
    Suit led_;
    CardSet gone_;
    PerTeam<CardSet> taken_;
    // Makes the first card of run() the given one; the policy chooses from then on.
    bool started_ = false;
};

TEST(Search, PlayoutsMatchThePlainPolicyInEveryPosition) {
    Random random(4);
    for (const Deck deck : bothDecks) {
        SelfPlay table(deck);
        for (int seed = 0; seed < 60; ++seed) {
            table.deal(seed);
            // Deals without a trump suit take other paths through the rules, so some seeds drop
            // it.
            if (seed % 10 == 0) table.state.suite = Suit::none;
            table.play([&] {
                // Every third seed forgets cards, which gives views where cards already played
                // count as unseen.
                const View view = snapshot(table.state, table.cards.read(), seed, seed % 3 == 0 ? 0.25 : 0);
                const SampledDeal deal = sampleHands(view, random);
                const CardList legal = legalCards(table.state, view.hand, view.player).list();
                for (const Card each : legal) {
                    EXPECT_EQ(Playouts(view).playoutRound(deal, each), PlainPlayout(view, deal).run(each)) << seed;
                }
                // A random legal card, not a good one, leads the game into positions that sensible
                // play would miss.
                return std::optional(random.pick(legal));
            });
        }
    }
}

TEST(Search, AllocatesNothing) {
    Random random(5);
    for (const Deck deck : bothDecks) {
        SelfPlay table(deck);
        table.deal(1);
        const View view = snapshot(table.state, table.cards.read());
        // Counting covers the search alone; building the view and reporting results may allocate.
        countingAllocations = true;
        const SearchScores scores = pimcScores(view, view.hand, PROFILES.back().pimcSamples, random);
        countingAllocations = false;
        EXPECT_EQ(allocations, 0);
        // Scores that are not all at their default show that the search really ran.
        EXPECT_NE(scores, SearchScores{});
    }
}

TEST(Search, PlayoutValues) {
    // Team two is the viewer and points are its own. The tests below fix the steps: 30 points
    // still cost 4 but 31 cost 2, and 89 gain 2 but 90 gain 4. A side without a trick makes it 6
    // either way.
    const auto value = [](int points, bool myTrick, bool theirTrick) {
        return roundPenaltyDiff(Team::two, {.points = {{0, points}}, .tricks = {{theirTrick, myTrick}}});
    };
    EXPECT_EQ(value(0, false, true), 6);
    EXPECT_EQ(value(120, true, false), -6);
    for (const auto& [points, expected] : {std::pair{0, 4}, {30, 4}, {31, 2}, {60, 0}, {89, -2}, {90, -4}, {120, -4}}) {
        EXPECT_EQ(value(points, true, true), expected) << points;
    }
}

TEST(Search, OverrulesTheScoresOnlyByMoreThanTheMargin) {
    // Playing last, the viewer can catch the queen of clubs or let her go. No sample changes either outcome.
    View view{.trump = Suit::clubs, .turnSuite = TRUMP_LINE, .hand = cards({51, 59}), .table = cards({52, 53, 58})};
    // Seat four, an opponent, laid the queen, so 59 catches her for the viewer's team.
    view.played = {{CardSet{}, card(52), card(53), card(58)}};
    view.unseen = cards({12, 13, 14});
    Random random(1);
    const SearchScores scores = pimcScores(view, view.hand, 20, random);
    ASSERT_EQ(scores[59], -4);
    const double gain = scores[51] - scores[59];

    Profile profile = PROFILES[1];
    // An advantage equal to the margin is not enough to replace the given card; a margin smaller
    // by 0.05 lets the search have its way.
    profile.pimcMargin = gain;
    EXPECT_EQ(pimcPick(view, view.hand, card(51), profile, random), card(51));
    profile.pimcMargin = gain - 0.05;
    EXPECT_EQ(pimcPick(view, view.hand, card(51), profile, random), KOCHERGA);
}

TEST(Search, SamplesHonourHandSizesAndVoids) {
    // The viewer holds two cards and seat four has already played, so the five unseen cards split
    // into 2, 2 and 1.
    View view{.trump = Suit::clubs, .hand = cards({12, 13}), .table = card(14), .unseen = cards({22, 23, 24, 25, 47})};
    view.played[Seat::four] = card(14);
    view.voids[Seat::four].markShowOut(Suit::spades, view.trump);
    Random random(2);
    for (int run = 0; run < 200; ++run) {
        const SampledDeal deal = sampleHands(view, random);
        EXPECT_EQ(deal.hands[Seat::two] | deal.hands[Seat::three] | deal.hands[Seat::four], view.unseen);
        EXPECT_EQ(deal.hands[Seat::four].size(), 1);
        // 47 is the one unseen spade, and seat four has shown out of spades.
        EXPECT_FALSE(deal.hands[Seat::four].contains(card(47)));
    }

    // Now none of the unseen cards fits seat four. The sizes take precedence over the voids.
    view.voids[Seat::four].markShowOut(Suit::hearts, view.trump);
    EXPECT_EQ(sampleHands(view, random).hands[Seat::four].size(), 1) << "impossible voids still give a deal";
}

}  // namespace
}  // namespace brambek::ai
