/*
 * Drives the window for choosing card backs in a bare game with a known set of owned backs. Taps
 * go to computed slot positions, and the results are read from settings, the hidden state and what
 * is on screen. Each visit opens the window anew, since hiding a back and clearing its new mark
 * take effect on the next opening.
 */
#include "screens/setup/collection.h"

#include <gmock/gmock.h>

#include "screens/setup/collection_picker.h"
#include "shell/settings.h"
#include "tests/toolkit/bare_game.h"

namespace brambek::setup {
namespace {

/// Owns the backs 12, 23 and 22, which stand in that order, and no other visual.
class Collection : public BareGame {
protected:
    Collection() {
        // Leftover ownership would shift the slots, so it is cleared first. The ids are then added
        // out of order, which leaves the order on screen to the sorting.
        games.run("sql 'DELETE FROM user_cards'");
        for (const int id : {22, 12, 23}) game.catalogue.addOwned(id);
    }

    void open() {
        selectDeck(game, [this] { ++closings; });
        games.run("until key show_all_cards");
    }
    void close() { games.run("back \n gone key collection"); }
    // Slots are 149.5 apart, so slot 1 is centred at 480.5 and slot 2 at 630.
    static Vec2 back(int slot) { return {331 + 149.5 * slot, 440}; }
    static Vec2 eye(int slot) { return back(slot) + Vec2{-44, -84}; }

    int closings = 0;
};

TEST_F(Collection, IsSortedByStarsThenIdAndPrefersTheShippedRow) {
    game.catalogue.add({.id = 90, .pic = "90", .stars = 5, .type = VisualType::back});
    game.catalogue.addOwned(90);
    // With five stars 22 would stand before 90, as the lower id. It is expected last, so the
    // changed row must not be used.
    games.run("sql 'UPDATE cards_dict SET stars = 5 WHERE id = 22'");

    std::vector<int> ids;
    for (const Visual& visual : ownedVisuals(game, VisualType::back)) ids.push_back(visual.id);
    EXPECT_THAT(ids, testing::ElementsAre(90, 12, 23, 22));
}

TEST_F(Collection, ATapChoosesAndADragDoesNot) {
    // Starts from the other value, so "online" at the end can only come from the tap.
    game.settings.setSetting("card_priority", "offline");
    open();
    tap(back(1));
    // The drag begins on slot 2, the back 22, yet 23 must stay chosen.
    games.run("wait 300 \n drag at 630 440 570 440");
    EXPECT_EQ(game.settings.getInt("card"), 23);
    EXPECT_EQ(game.settings.getInt("onlineCreateGameCard"), 23);
    EXPECT_EQ(game.settings.getText("card_priority"), "online");
    EXPECT_EQ(game.settings.getSetting("onlineCreateGameFace"), std::nullopt) << "no face is owned";
}

TEST_F(Collection, ATapOnABacksCornerByTheNextEyeChoosesThatBack) {
    open();
    tap(back(1));
    // This is the point (393, 356), 43.5 to the left of the eye of slot 1. It must choose 12 and
    // not hide 23.
    tap(back(0) + Vec2{62, -84});
    EXPECT_EQ(game.settings.getInt("card"), 12);
    EXPECT_FALSE(isBackHidden(game, 23));
}

TEST_F(Collection, AHiddenBackGivesUpItsSlotUntilAllAreShown) {
    open();
    tap(eye(1));
    EXPECT_EQ(game.settings.getInt("card"), 12);
    close();

    open();
    // With 23 hidden, slot 1 now holds 22.
    tap(back(1));
    EXPECT_EQ(game.settings.getInt("card"), 22);
    games.run("tap key show_all_cards \n until key show_all_cards");
    tap(back(1));
    EXPECT_EQ(game.settings.getInt("card"), 23);
    close();
    EXPECT_EQ(closings, 2);
}

TEST_F(Collection, NewMarksLastForOneVisitThatReachesTheSliders) {
    game.catalogue.addNewCardToCollection(22);
    // This visit is cut short by the scene change before the sliders appear, so it must not use up
    // the new mark.
    selectDeck(game);
    games.run("scene second \n wait 1000");

    open();
    EXPECT_TRUE(games.sees("image ribbon-new"));
    close();
    open();
    EXPECT_FALSE(games.sees("image ribbon-new"));
}

}  // namespace
}  // namespace brambek::setup
