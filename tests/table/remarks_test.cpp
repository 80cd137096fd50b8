/*
 * Checks which remark, if any, follows a card or a finished trick, and who makes it. No table is
 * needed: `Trick` builds the state and deal that `Remarks` reads. The generator has a fixed seed,
 * so each run draws the same numbers.
 */
#include "screens/table/local/remarks.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace brambek::table {
namespace {

// Takes the card ids in playing order and needs at least one: the first sets the suit led, the
// last is the card judged. From seat two, {14, 12, 15} puts 14 at two, 12 at three and 15 at four,
// so four has overtaken its partner.
struct Trick {
    /// Hearts are trump, and the other cards are still in a hand.
    Trick(Seat leader, const std::vector<int>& ids) : last(Card::withId(ids.back())) {
        state.suite = Suit::hearts;
        state.turnSuite = Card::withId(ids.front()).suite();
        for (int step = 0; const int id : ids) deal.played[seatAfter(leader, step++)] = Card::withId(id);
        // Must follow the loop, because `onTable` reads the cards that the loop has laid down.
        deal.hands[Seat::one] = cardsOf(Deck::cards32) - deal.onTable();
    }

    rules::TableState state;
    rules::Deal deal;
    Card last;
};

TEST(Remarks, TheFirstThatFitsACardIsMade) {
    struct Case {
        const char* what;
        Trick trick;
        std::optional<Phrase> phrase;
        Seat speaker = Seat::none;
    };
    // The speaker need not be who played last: an overtaken partner speaks himself, while a wasted
    // queen is remarked on by the one who played it.
    const Case cases[] = {
        {"the kocherga", {Seat::two, {59}}, Phrase::playsKocherga, Seat::two},
        {"the kocherga on the other team's queen", {Seat::one, {58, 59}}, {}},
        {"over the partner", {Seat::two, {14, 12, 15}}, Phrase::overtakenByPartner, Seat::two},
        {"over the partner with an ace", {Seat::two, {14, 12, 17}}, {}},
        {"over the partner to save the queen", {Seat::two, {51, 22, 58}}, {}},
        {"over the user", {Seat::one, {14, 12, 15}}, {}},
        {"a queen under a queen", {Seat::one, {57, 55}}, Phrase::wastesQueen, Seat::two},
        {"a ten to the user's trick", {Seat::one, {17, 12, 16}}, Phrase::feedsPartner, Seat::three},
        {"no trump on a trump", {Seat::one, {22, 13}}, Phrase::outOfTrumps, Seat::two},
    };
    for (const auto& [what, trick, phrase, speaker] : cases) {
        // A new generator and a new `Remarks` for every row keep the rows independent of their
        // order.
        Random random(1);
        const auto remark = Remarks(random).afterCard(trick.state, trick.deal, trick.last);
        EXPECT_EQ(remark ? std::optional(remark->phrase) : std::nullopt, phrase) << what;
        EXPECT_EQ(remark ? remark->player : Seat::none, speaker) << what;
    }
}

TEST(Remarks, ARunIsRemarkedOnAtItsThirdTrickOnly) {
    Random random(1);
    // One object serves all six tricks, since the length of the run has to carry over from call to
    // call.
    Remarks remarks(random);
    const Trick plain(Seat::one, {15, 12, 13, 14});
    std::vector<bool> said;
    for (const Team winner : {Team::one, Team::one, Team::two, Team::two, Team::two, Team::two}) {
        said.push_back(remarks.afterTrick(plain.deal, winner).has_value());
    }
    // Team one's run stops at two. Team two's reaches three at the fifth trick, and its fourth win
    // in a row is passed over.
    EXPECT_EQ(said, (std::vector{false, false, false, false, true, false}));
}

}  // namespace
}  // namespace brambek::table
