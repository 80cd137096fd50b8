/*
 * Plays whole deals at the local tables through scripted input and checks what the table accepts,
 * refuses and shows. A test first changes settings, then `open` searches for a seed whose deal
 * fits a predicate on `Opening` and starts the scene with it. After that, taps, drags and waits go
 * in as script, and results come back through `deal()`, `state()` and `view()`. `deal()` and
 * `state()` are rebuilt from the table's report at each call, so a hand kept in a local is a
 * snapshot from before the next move.
 */
#include "engine/picture.h"
#include "shell/player.h"
#include "tests/table/local_table.h"
#include "toolkit/card_image.h"

namespace brambek::table {
namespace {

// Captures by value, because the predicate outlives the arguments. With an empty `lastTrumps`, no
// seat may hold exactly one trump, which keeps single-trump exchanges out of the deal; a seat
// without trumps still passes.
auto ledBy(Seat first, const std::vector<Seat>& lastTrumps = {}) {
    return [=](const Opening& opening) { return opening.firstMover() == first && opening.lastTrumpsAre(lastTrumps); };
}

// The shade is taken to be the last child, and it counts only when almost opaque, so one that is
// still fading in reads as unshaded.
bool isShaded(const CardObject& object) {
    return object.children().back()->alpha > 0.99f;
}

class LocalPlay : public testing::Test, public LocalTableGame {
protected:
    LocalPlay() { makeHeartsTrump(); }

    Card anyCardOf(Seat seat) const { return deal().hands[seat].front(); }

    // Counts nodes whose dump contains the text, each at most once. The match is partial:
    // "top-panel-cell" would count both the "-def" and the "-act" cells.
    int countSeen(std::string_view image) {
        int count = 0;
        const Json screen = run("look");
        for (const Json& node : screen["nodes"].items()) count += node.dump().find(image) != std::string::npos;
        return count;
    }
};

TEST_F(LocalPlay, HintsShadeWhatMayNotFollowAndSuchACardSlidesBack) {
    open("game", ledBy(Seat::four));
    awaitTurn();
    const CardSet hand = deal().hands[Seat::one];
    const CardSet legal = legalCards(state(), hand, Seat::one);
    // If every card were legal, `hand - legal` would be empty and there would be no illegal card
    // to drag.
    ASSERT_NE(legal, hand);
    for (const Card card : hand) EXPECT_EQ(isShaded(view().cards[card]), !legal.contains(card));

    const Card illegal = (hand - legal).front();
    const Vec2 place = view().cards[illegal].position();
    dragToTable(illegal);
    // The card needs time to slide back, since the positions are compared exactly.
    wait(400);
    EXPECT_EQ(view().cards[illegal].position(), place);

    // Ends at y 700, short of the table point at y 384 that `dragToTable` uses.
    run(fmt::format("drag card {} 683 700 400 \n wait 400", legal.front().id()));
    EXPECT_EQ(deal().hands[Seat::one], hand) << "a slow drag that stays in the hand plays nothing";
    tap(legal.front());
    EXPECT_EQ(deal().played[Seat::one], legal.front());
}

TEST_F(LocalPlay, AFlipDistortsTheCornersAndEndsFlat) {
    open("game", ledBy(Seat::two));
    ASSERT_TRUE(until([&] { return !deal().onTable().empty(); }));
    // A reference into the live view, so the later checks see the flip as it advances.
    const auto& face = static_cast<const CardPicture&>(view().cards[deal().onTable().front()].face());
    wait(170);
    EXPECT_GT(face.card.corners[0].x, 50);
    // The scale stays 1 in mid-flip: the turn shows in the corner offsets alone, which must all be
    // zero again at the end.
    EXPECT_EQ(face.card.xScale, 1);
    wait(400);
    EXPECT_EQ(face.card.corners, (std::array<Vec2, 4>{}));
}

TEST_F(LocalPlay, ALeaderNeedNotWaitForTheHandToTurnFaceUp) {
    open("game", ledBy(Seat::one));
    // Does not use `awaitTurn`, whose extra second would let the hand come to rest before the tap.
    ASSERT_TRUE(until([&] { return !table().playableCards().empty(); }));
    const Card lastToTurn = handOrder(deal().hands[Seat::one], Suit::hearts).back();
    tap(lastToTurn);
    EXPECT_EQ(deal().played[Seat::one], lastToTurn);
}

TEST_F(LocalPlay, AReminderThatFallsUnderTheTrumpDialogIsNotRepeated) {
    set("permanent_trump_active", 0);
    open("game", ledBy(Seat::one));
    // Both waits outlast the reminder, which the nagging test below first sees between 13.5 and
    // 14.5 s after `awaitTurn`. The first runs out under the dialog, the second after the choice.
    run("until key choose_suite \n wait 16000 \n tap image masti-chervi \n wait 16000");
    EXPECT_FALSE(sees("image sliced-cloud"));
}

TEST_F(LocalPlay, AHeldCardIsNotAcceptedBeforeTheTrumpIsChosen) {
    set("permanent_trump_active", 0);
    set("old_animaton_and_card_layout", 1);
    open("game", ledBy(Seat::one));
    wait(4500);
    hold(anyCardOf(Seat::one));
    // The dialog comes up while the finger is still down, so the release over the table falls
    // before a trump exists and must play nothing.
    run("until key choose_suite");
    letGo();
    EXPECT_TRUE(deal().onTable().empty());

    run("tap image masti-chervi");
    EXPECT_EQ(state().suite, Suit::hearts);
    awaitTurn();
}

TEST_F(LocalPlay, AHeldCardIsNotAcceptedWhileTheOpponentsExchange) {
    set("old_animaton_and_card_layout", 1);
    set("bots_comments", 0);
    // Seat two alone has a single trump, so the exchange runs between the opponents and the user
    // merely waits.
    open("game", ledBy(Seat::one, {Seat::two}));
    wait(4500);
    hold(anyCardOf(Seat::one));
    run("until key give_last_suite");
    letGo();
    EXPECT_TRUE(deal().onTable().empty());

    awaitTurn();
    // Seat two has given its last trump away and got no other trump back.
    EXPECT_EQ(deal().hands[Seat::two] & trumps(Suit::hearts), CardSet{});
}

TEST_F(LocalPlay, ALeaderWhoGaveHisTrumpPlaysOnlyOnceTheExchangeIsOver) {
    // `ledBy` cannot describe this deal. The first mover holds the jack of clubs, so his only
    // trump is that jack, which `hasPlainLastTrump` refuses because it is not a heart. Each
    // opponent has at least two trumps, so neither has a last one to give.
    open("game", [](const Opening& opening) {
        return opening.firstMover() == Seat::one && opening.hasLastTrump(Seat::one) &&
               opening.trumpsOf(Seat::two).size() > 1 && opening.trumpsOf(Seat::four).size() > 1;
    });
    run("until key give_last_suite_question \n wait 1000 \n tap key yes \n wait 1000");
    EXPECT_TRUE(deal().hands[Seat::three].contains(rules::jackOfClubs));
    // Seat three has the jack by now, but the exchange is still running, so the leader's tap must
    // not count.
    tap(anyCardOf(Seat::one));
    EXPECT_TRUE(deal().onTable().empty());

    awaitTurn();
    tap(anyCardOf(Seat::one));
    wait(400);
    // The user's card and the next seat's answer to it.
    EXPECT_EQ(deal().onTable().size(), 2);
}

TEST_F(LocalPlay, CancellingTheMenuKeepsTheWindowThatTheDealWaitsOn) {
    open("game", ledBy(Seat::two, {Seat::three}));
    // Opens the played-cards panel while the deal is waiting for the user to pick the card he
    // gives back.
    run("until key receive_last_suite_question \n wait 1000 \n tap key yes \n tap image played-cards-btn \n wait 700");
    ASSERT_TRUE(sees("image top-panel-cell"));
    run("tap image menu-button \n until key back_to_menu_desc \n tap key cancel \n gone key back_to_menu_desc");
    EXPECT_FALSE(sees("image top-panel-cell"));
    EXPECT_TRUE(sees("key select_card"));

    // Both cards are read before the tap, because the exchange moves them to other hands.
    const Card trump = (deal().hands[Seat::three] & trumps(Suit::hearts)).front();
    const Card given = anyCardOf(Seat::one);
    tap(given);
    EXPECT_TRUE(deal().hands[Seat::one].contains(trump));
    EXPECT_TRUE(deal().hands[Seat::three].contains(given));
    awaitTurn();
    EXPECT_FALSE(view().cards[given].isOpen());
}

TEST_F(LocalPlay, TheMenuOpensOnlyOnceTheDealStandsAndLeadsOut) {
    open("game", ledBy(Seat::two));
    // Tapped right after the scene opens, when the menu must not react; the same tap works 4.2 s
    // later.
    run("tap image menu-button \n wait 500");
    EXPECT_FALSE(sees("key back_to_menu_desc"));
    run("wait 4200 \n tap image menu-button \n until key back_to_menu_desc \n tap key back_to_menu");
    run("until key loading_wait1 \n until scene menu 1100");
    EXPECT_EQ(game().settings.getTotalGames(), 0);
}

TEST_F(LocalPlay, ATrickWaitsForATapAndThenGreysItsCellsInThePanel) {
    set("remove_by_click", 1);
    game().player.premiumType = 3;
    open("game", ledBy(Seat::two));
    awaitTurn();
    run("tap image played-cards-btn \n wait 700");
    tap(table().playableCards().front());
    wait(5000);
    ASSERT_EQ(deal().onTable().size(), 4);
    // The trick is complete but still on the table, so none of its cells may be grey yet.
    EXPECT_EQ(countSeen("top-panel-cell-def"), 0);
    run("tap at 300 500");
    EXPECT_EQ(countSeen("top-panel-cell-def"), 4);
    // Together with the 4 grey cells this makes the 32 cards of the deck.
    EXPECT_EQ(countSeen("top-panel-cell-act"), 28);
}

TEST_F(LocalPlay, OnlyAnElitePlayerOpensThePlayedCardsTwice) {
    for (const bool elite : {true, false}) {
        game().player.premiumType = elite ? 3 : 2;
        open("game", ledBy(Seat::one));
        // An odd number of taps: the first opens the panel, the second closes it, and the third
        // opens it again or brings up the notice about the elite account.
        for (int taps = 0; taps < 3; ++taps) run("tap image played-cards-btn \n wait 700");
        EXPECT_EQ(sees("image top-panel-cell"), elite);
        EXPECT_EQ(sees("key elite_account_to_access_remaining_cards"), !elite);
    }
}

TEST_F(LocalPlay, AtTheHotSeatOnlyACardOfTheSeatToMoveIsPlayed) {
    open("game2players", ledBy(Seat::one));
    awaitTurn();
    // Seat three is also played by a person here, but it is not that seat's turn.
    dragToTable(anyCardOf(Seat::three));
    tap(anyCardOf(Seat::one));
    wait(400);
    ASSERT_TRUE(deal().onTable().empty()) << "neither the partner's card nor a tap counts";

    dragToTable(anyCardOf(Seat::one));
    const CardSet hand = deal().hands[Seat::one];
    // Seat one takes hold of its next card after having played, and lets go only when the turn has
    // reached seat three. The snapshot in `hand` shows that nothing left it.
    hold(legalCards(state(), hand, Seat::one).front());
    awaitTurn();
    ASSERT_EQ(state().whatPlayerIsMakingTurn, Seat::three);
    letGo();
    EXPECT_EQ(deal().hands[Seat::one], hand);

    tap(table().playableCards().front());
    EXPECT_EQ(deal().onTable().size(), 3) << "the top hand lies above the line already";
}

TEST_F(LocalPlay, AtTheHotSeatThePartnerOfTheHolderPicksTheCardToGiveBack) {
    // Seats one and four each have a trump to give. Their partners hold fewer than eight trumps,
    // so each has at least one plain card in a hand of eight.
    open("game2players", [](const Opening& opening) {
        return opening.hasLastTrump(Seat::one) && opening.hasPlainLastTrump(Seat::four) &&
               opening.trumpsOf(Seat::two).size() < 8 && opening.trumpsOf(Seat::three).size() < 8;
    });
    run("until key give_last_suite \n wait 2900");
    EXPECT_FALSE(sees("key receive_last_suite_question"));
    run("until key receive_last_suite_question 200 \n tap key yes \n until image arrow 0");
    const Card given = anyCardOf(Seat::three);
    // This tap is on the holder's own card; the card that comes back must be the one tapped in
    // seat three's hand.
    tap(anyCardOf(Seat::one));
    tap(given);
    EXPECT_TRUE(deal().hands[Seat::one].contains(given));
    awaitTurn();
}

TEST_F(LocalPlay, TheExchangeAlsoRunsInALaterDealThatAPersonLeads) {
    for (const std::string scene : {"game", "game2players"}) {
        // The second deal is the user's after a first that seat four led.
        std::uint64_t seed = 0;
        // Both decks come from one generator, in the order of the deals, because the second
        // depends on what the first has drawn. The seed is raised before use, so the search starts
        // at 1 and ends on the seed that the script reuses.
        for (bool found = false; !found;) {
            Random shuffles = Random(++seed).fork();
            const Opening first(rules::shuffledDeck({}, 1, shuffles));
            const Opening second(rules::shuffledDeck({}, 2, shuffles));
            found = first.firstMover() == Seat::four && second.lastTrumpsAre({Seat::one});
        }
        run(fmt::format("reseed {} \n scene {} \n autoplay on \n until key total_score 90000", seed, scene));
        run("autoplay off \n until key no \n tap key no");
        awaitTurn();
        EXPECT_EQ(state().whatPlayerIsMakingTurn, Seat::one);
        EXPECT_TRUE(deal().onTable().empty());
    }
}

TEST(TableTalk, AnOpponentNagsOnceAndTellsStoriesOnlyInRussian) {
    for (const std::string lang : {"en", "ru"}) {
        LocalTableGame games({.lang = lang});
        // The `LocalPlay` constructor does not run here, since each language needs a game of its
        // own.
        games.makeHeartsTrump();
        games.open("game", ledBy(Seat::one));
        games.awaitTurn();
        games.wait(13'500);
        EXPECT_FALSE(games.sees("image sliced-cloud"));
        games.wait(1000);
        EXPECT_TRUE(games.sees("image sliced-cloud"));
        // The wait is long enough for the nag to go. A bubble seen at the end is thus a story,
        // which only the Russian game tells.
        games.wait(72'000);
        EXPECT_EQ(games.sees("image sliced-cloud"), lang == "ru");
    }
}

}  // namespace
}  // namespace brambek::table
