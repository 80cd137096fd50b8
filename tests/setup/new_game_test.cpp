/*
 * Plays through the new game window by script, as a player would, and reads the stored settings
 * back. The fixture opens the window from the menu, and a test that restarts or returns to the
 * menu has to open it again. Choices are checked in the settings, in the controls on screen and in
 * the match that PLAY starts.
 */
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "shell/settings.h"
#include "tests/support/games.h"

namespace brambek {
namespace {

class NewGame : public testing::Test {
protected:
    NewGame() { open(); }

    void open() { games.run("until scene menu \n tap key start_game \n wait 1400"); }
    // A setting that was not stored reads as -1, so it cannot pass for a stored 0.
    int setting(std::string_view name) { return games.game().settings.getInt(name, -1); }
    /// The suits stand in the order hearts, clubs, diamonds, spades.
    void tapSuit(int place) { games.run("tap at " + std::to_string(667 + 60 * place) + " 378"); }

    /// Scrolls the open option list down to a row and taps its control.
    void tapOption(const std::string& label) {
        for (int turns = 0; turns < 60; ++turns) {
            // The screen is read afresh each turn, because scrolling moves the rows.
            const Json screen = games.run("look");
            for (const Json& node : screen["nodes"]) {
                const int y = static_cast<int>(node["y"].asNumber().value_or(0));
                // A row below 650 is not tapped yet but scrolled further up. Going on to the next
                // node also lets another one with the same key match.
                if (node["key"].asText() != label || y > 650) continue;
                // The controls share one column at x 866, so only the height comes from the row's
                // label.
                games.run("tap at 866 " + std::to_string(y));
                return;
            }
            games.run("wheel at 683 400 -4 \n wait 300");
        }
        // Reached only after all 60 turns, so a missing row fails the test instead of looping
        // forever.
        FAIL() << "there is no row " << label;
    }

    Games games;
};

TEST_F(NewGame, ChoicesSurviveARestartAndTheNextMatchObeysThem) {
    games.run("tap image deck24");
    // Place 3 is spades, which the match reports as suite 4 further down.
    tapSuit(3);
    games.run("tap image adv-settings-btn \n wait 500");
    tapOption("show_hints");
    tapOption("lucy_setting3");
    tapOption("retake_type_short4");
    // Only what was saved outlives this, so the values below come from storage.
    games.run("restart");
    open();

    // The option lucy_setting3 is stored as lucy_setting with the value 3, while choosing
    // retake_type4 is expected to leave retake_type5 at 0.
    const std::pair<std::string_view, int> stored[] = {{"show_hints", 0},     {"lucy_setting", 3},
                                                       {"retake_type4", 1},   {"retake_type5", 0},
                                                       {"deck_sort_type", 0}, {"first_turn_card", 1}};
    for (const auto& [name, value] : stored) EXPECT_EQ(setting(name), value) << name;

    // The long wait lets the deal finish before the table is read.
    const Json table = games.run("tap key PLAY \n until scene game \n wait 12000 \n table");
    EXPECT_EQ(table["cards"].size(), 24u);
    EXPECT_EQ(table["state"]["suite"].asInt(), 4);
    EXPECT_FALSE(games.sees("key PLAY"));
}

TEST_F(NewGame, ItsCloseButtonStepsAsideForTheShorterOptionsWindow) {
    EXPECT_TRUE(games.sees("image netplay/close-btn"));
    games.run("tap image adv-settings-btn \n until key add_settings");
    EXPECT_FALSE(games.sees("image netplay/close-btn"));
    games.run("back \n gone key add_settings");
    EXPECT_TRUE(games.sees("image netplay/close-btn"));
}

TEST_F(NewGame, TheLeverChangesSidesOnlyWhenItsMoveHasEnded) {
    games.run("tap image deck32");
    EXPECT_EQ(setting("cards_amount"), 1);
    // Half a second after the first tap the lever is still moving, so neither tap may change the
    // stored 1. After 1100 more the same tap on the switcher gives 0.
    games.run("wait 500 \n tap image deck32 \n tap image switcher-bg");
    EXPECT_EQ(setting("cards_amount"), 1);
    games.run("wait 1100 \n tap image switcher-bg");
    EXPECT_EQ(setting("cards_amount"), 0);
}

TEST_F(NewGame, ASuitTicksTheBoxAndIsKeptWhileTheBoxIsOff) {
    // Place 1, clubs, is stored as 3: the stored number is not the place in the row.
    tapSuit(1);
    EXPECT_TRUE(games.sees("image checkbox-checked"));
    // The suit tap has ticked the box, so this tap clears it, and the suit must stay stored for
    // the next time.
    games.run("tap key TRN_ON");
    EXPECT_EQ(setting("permanent_trump_active"), 0);
    EXPECT_EQ(setting("permanent_trump"), 3);
}

TEST_F(NewGame, TwoPlayersIsNotRemembered) {
    // The scene names awaited carry the check: game2players after choosing two, but plain game
    // when PLAY is pressed in a window opened anew.
    games.run("tap key multi1 \n tap key PLAY \n until scene game2players 500 \n scene menu");
    open();
    games.run("tap key PLAY \n until scene game 500");
}

}  // namespace
}  // namespace brambek
