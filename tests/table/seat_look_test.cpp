/*
 * Checks that names, avatars, cards and remarks do not cover each other at several stage widths
 * and in two languages. The views are built straight onto a bare game, with no deal being played.
 * Each test puts cards or bubbles in place, lets moving cards come to rest, and compares bounds on
 * the screen. `SeatLook` covers the table with loose hands, `LineLook` the styles whose hands lie
 * in rows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/table/local/setup.h"
#include "screens/table/local/speech_bubbles.h"
#include "screens/table/view/seat_panel.h"
#include "shell/translation.h"
#include "tests/toolkit/bare_game.h"

namespace brambek::table {
namespace {

/// Whether the painted parts of two things overlap, leaving aside their shadows.
bool meet(Rect one, Rect other) {
    return !one.intersected(other).empty();
}

struct Look {
    int width;
    std::string lang;
};

// GoogleTest finds this through the namespace of `Look` and prints a failing parameter as, say,
// "ru1024" instead of raw bytes.
void PrintTo(const Look& look, std::ostream* out) {
    *out << look.lang << look.width;
}

/// A bare table with the longest computer nick at the side seats, and a long player's name at the top, marked as
/// holding no trump.
class SeatLook : public BareGame, public testing::WithParamInterface<Look> {
protected:
    SeatLook() : BareGame({.lang = GetParam().lang, .width = GetParam().width}) {
        const auto& nicks = game.translation.player2;
        // Length is measured in bytes, which ranks nicks written in one script much as their
        // letter count would. The list must not be empty, since the result is dereferenced.
        const std::string longest =
            *std::ranges::max_element(nicks, {}, [](const std::string& nick) { return nick.size(); });
        for (const Seat seat : {Seat::two, Seat::three, Seat::four}) {
            auto& panel = view.avatarLayer.add<SeatPanel>(
                view, seat, SeatSpec{.nick = seat == Seat::three ? "The Magnificent Ivan of Tula" : longest});
            if (seat == Seat::three) panel.showNoTrump(Suit::hearts);
            // Measured once, after the no-trump mark is on; the tests compare everything with
            // these stored bounds.
            names[seat] = panel.child(0).screenBounds();
        }
        view.cards.createCards(Deck::cards32);
    }

    // Initialised after the base class, which sets up the screen, and before the constructor body,
    // which adds the panels to it. The screen owns the view.
    TableView& view = screen().add<TableView>(game, TableStyle(Layout(game.stage), false));
    PerSeat<Rect> names;
};

TEST_P(SeatLook, NamesStayClearOfThePartnersTrickCardTheDealtCardsAndTheRemarks) {
    const CardList deck = cardsOf(Deck::cards32).list();
    // Eight cards are tried one after another, so that more than one resting place is measured.
    for (std::size_t i = 0; i < 8; ++i) {
        view.cards.putCardOnTable(deck[i], Seat::three);
        games.wait(1000);
        EXPECT_FALSE(meet(view.cards[deck[i]].face().screenBounds(), names[Seat::three])) << "a trick card, tilted";
    }
    for (std::size_t i = 8; i < deck.size(); ++i) {
        // The other 24 cards alternate: even indexes go to seat four and odd ones to seat two,
        // twelve each.
        const Seat seat = i % 2 ? Seat::two : Seat::four;
        view.cards.deal(deck[i], seat);
        games.wait(1500);
        EXPECT_FALSE(meet(view.cards[deck[i]].face().screenBounds(), names[seat])) << "a dealt card";
    }
    for (const Seat seat : {Seat::two, Seat::four}) {
        const View& bubble = addSpeechBubble(view, seat, "A remark that is long enough to fill three lines or so.");
        EXPECT_FALSE(meet(bubble.screenBounds(), names[seat])) << "a remark";
    }
}

/// The tables whose hands lie in straight lines.
class LineLook : public BareGame, public testing::WithParamInterface<Look> {
protected:
    LineLook() : BareGame({.lang = GetParam().lang, .width = GetParam().width}) {}

    TableView& table(const TableStyle& style) {
        TableView& view = screen().add<TableView>(game, style);
        view.cards.createCards(Deck::cards32);
        return view;
    }

    const CardList deck = cardsOf(Deck::cards32).list();
    // Built from `deck`, so it has to be declared after it.
    const CardList hand{deck.begin(), deck.begin() + 8};
};

TEST_P(LineLook, TheUsersRowLeavesHisAvatarWholeAndUncovered) {
    TableView& view = table(TableStyle(Layout(game.stage), true));
    const auto& panel =
        view.avatarLayer.add<SeatPanel>(view, Seat::one, SeatSpec{.nick = "You", .avatar = AvatarSpec{}});
    const Rect avatar = panel.child(1).screenBounds();
    // Whole means that the avatar does not stick out past the left edge of the screen.
    EXPECT_GE(avatar.left, 0);
    view.cards.sortCardsPlayer(Seat::one, hand);
    games.wait(1000);
    for (const Card card : hand) EXPECT_FALSE(meet(view.cards[card].face().screenBounds(), avatar));
}

TEST_P(LineLook, TheSideRowsLeaveTheNamesBesideThemClear) {
    TableView& view = table(TableStyle(Layout(game.stage), true));
    for (const Seat seat : {Seat::two, Seat::four}) {
        const auto& panel = view.avatarLayer.add<SeatPanel>(view, seat, SeatSpec{.nick = "Desktop #128319"});
        // The name is the second child of the panel's first group. Casting to a reference throws
        // if that child is no `Group`, so a changed panel fails the test rather than measuring the
        // wrong part.
        const Rect name = dynamic_cast<const Group&>(panel.child(0)).child(1).screenBounds();
        // The two rows need different cards, because the first still lies in the same view when
        // the second is laid: seat two gets cards 0 to 7, seat four 8 to 15.
        const CardList row{seat == Seat::two ? hand : CardList{deck.begin() + 8, deck.begin() + 16}};
        view.cards.sortCardsPlayer(seat, row);
        games.wait(1000);
        for (const Card card : row)
            EXPECT_FALSE(meet(view.cards[card].face().screenBounds(), name)) << "seat " << number(seat);
    }
}

TEST_P(LineLook, TheOpenTopHandOfTheHotSeatTableLeavesThePartnersTrickCardClear) {
    // Takes the style from the real hot-seat setup, so the test follows any change made there.
    TableView& view = table(table::Setup(game, Seating::hotSeat).style);
    view.cards.sortCardsPlayer(Seat::three, hand);
    games.wait(1000);
    // Starts after the eight cards that form the open hand.
    for (std::size_t i = 8; i < 16; ++i) {
        view.cards.putCardOnTable(deck[i], Seat::three);
        games.wait(1000);
        const Rect played = view.cards[deck[i]].face().screenBounds();
        for (const Card card : hand) EXPECT_FALSE(meet(view.cards[card].face().screenBounds(), played));
    }
}

INSTANTIATE_TEST_SUITE_P(EachWidth, LineLook, testing::Values(Look{1024, "ru"}, Look{1366, "en"}, Look{1664, "ru"}));

// The languages are swapped against the list above, so every width is tried in both across the two
// suites.
INSTANTIATE_TEST_SUITE_P(EachWidth, SeatLook, testing::Values(Look{1024, "en"}, Look{1366, "ru"}, Look{1664, "en"}));

}  // namespace
}  // namespace brambek::table
