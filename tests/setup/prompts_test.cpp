/*
 * Exercises three small windows: the pin pad in its setting and checking forms, the terms of use,
 * and the nick colour picker. Each is opened directly, driven by taps and scripts, and judged by
 * its callbacks, events, settings and requests. Most cases concern how a window may be closed and
 * what closing it means.
 */
#include "screens/common/nick_color.h"
#include "screens/setup/pin_pad.h"
#include "screens/setup/terms_window.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "tests/toolkit/bare_game.h"

namespace brambek::setup {
namespace {

class PinPad : public BareGame {
protected:
    /// Besides digits: '<' is backspace, '!' is OK and 'x' is the close button.
    void press(std::string_view keys) {
        // The keys fill rows of three, so the index gives column and row: '5' is index 4, column 1
        // of row 1. The close button is not in the layout, and its branch below leaves the failed
        // lookup unused.
        constexpr std::string_view layout = "123456789<0!";
        games.wait(300);
        for (const char key : keys) {
            const auto place = layout.find(key);
            const Vec2 offset = key == 'x' ? Vec2{151, -221} : Vec2{-76, -79} + Vec2{place % 3, place / 3} * 76.5f;
            tap(game.stage.center() + offset);
        }
        // Gives a closing window time to go before the caller looks.
        games.wait(600);
    }
    bool isOpen() { return games.sees("image pass-window"); }
};

TEST_F(PinPad, SettingEndsInAPinOrInAnOpenTable) {
    std::string outcome;
    // The event and the pin callback write to one string, so a window that reported twice would
    // show it.
    game.eventDispatcher.on<RemoveCheckboxFromPrivateGame>(screen(), [&] { outcome += "open"; });
    // A fifth digit is ignored, and a backspace on an empty entry does nothing. A second OK must
    // not report again. An empty OK or the close button means an open table, even after four
    // digits, but an OK tapped right after closing still delivers the "7".
    const std::pair<std::string_view, std::string_view> cases[] = {{"00123!", "0012"}, {"<12<5!!", "15"}, {"!", "open"},
                                                                   {"x", "open"},      {"1234x", "open"}, {"7x!", "7"}};
    for (const auto& [keys, expected] : cases) {
        outcome.clear();
        passPanel(game, screen(), [&](const std::string& pin) { outcome += pin; });
        press(keys);
        EXPECT_EQ(outcome, expected) << keys;
        EXPECT_FALSE(isOpen()) << keys;
    }
}

TEST_F(PinPad, CheckingComparesTextsAndAllowsAnotherTry) {
    int joins = 0;
    // The pin is text: "42" must be refused although it is the same number as "042".
    passPanel(game, screen(), "042", [&] { ++joins; });
    for (const char* wrong : {"42!", "!"}) {
        press(wrong);
        EXPECT_TRUE(games.sees("key wrong_password"));
    }
    // Typing takes the error message away and starts from an empty entry, but nothing is joined
    // before OK.
    press("042");
    EXPECT_FALSE(games.sees("key wrong_password"));
    EXPECT_TRUE(games.sees("text '0 4 2'"));
    EXPECT_EQ(joins, 0);
    // Two quick taps on OK must join only once.
    press("!!");
    EXPECT_EQ(joins, 1);
    EXPECT_FALSE(isOpen());
}

using Prompts = BareGame;

TEST_F(Prompts, OnlyAcceptingClosesTheTerms) {
    showAcceptToTerms(game);
    // Opening the link, going back and tapping outside are all tried, and none of them may count
    // as accepting.
    games.run("wait 300 \n tap key terms_of_use \n back \n tap at 20 20 \n wait 600");
    EXPECT_EQ(games.client().device.openedUrls.size(), 1u);
    EXPECT_FALSE(game.settings.isOn("terms_accepted"));
    games.run("tap key accept \n gone key accept 600");
    EXPECT_TRUE(game.settings.isOn("terms_accepted"));
}

TEST_F(Prompts, ClosingTheColourPickerKeepsAndSendsTheColourShown) {
    game.player.userID = 7;
    game.player.premiumType = eliteTier;
    game.player.userColor = "ff0000";
    changeNickColor(game, "Agrafena");
    games.run("wait 300 \n tap at 640 300");
    // There is no confirm step: leaving the picker is what saves the colour and sends it, in a
    // single request.
    games.run("back \n gone text Agrafena 600");

    EXPECT_NE(game.player.userColor, "ff0000");
    EXPECT_EQ(game.settings.getText("custom_user_color"), game.player.userColor);
    EXPECT_EQ(games.sent("setUserColor").size(), 1u);
}

}  // namespace
}  // namespace brambek::setup
