/*
 * Drives dialogs through taps, back presses, scene changes and events, and checks which of them
 * survive and what the screen beneath still receives. A `Handle<Dialog>` serves as the probe for
 * life: it tests false once its dialog is gone, so no test has to touch a dead object. The waits
 * are placed on either side of the fades, so a change to a fade's length can break these tests.
 */
#include "toolkit/dialog.h"

#include "base/error_log_vars.h"
#include "screens/common/report_user.h"
#include "shell/event_dispatcher.h"
#include "tests/toolkit/bare_game.h"
#include "toolkit/custom_popup.h"

namespace brambek {
namespace {

class ClosableWindow : public Dialog {
public:
    ClosableWindow(Game& game, const DialogSpec& spec = {}) : Dialog(game, spec) { addCloseButton({}); }
};

using Dialogs = BareGame;

TEST_F(Dialogs, NothingBeneathIsReachedUntilTheDialogHasGone) {
    int taps = 0;
    screen().addTapArea({20, 20}, {40, 40}, [&] { ++taps; });
    Dialog& dialog = openDialog<ClosableWindow>(game);
    tap({20, 20});
    dialog.close();
    // The same tap is tried 100 ms after the close, when it is still swallowed, and at 250 ms,
    // when it gets through.
    games.wait(100);
    tap({20, 20});
    EXPECT_EQ(taps, 0);
    games.wait(150);
    tap({20, 20});
    EXPECT_EQ(taps, 1);
}

TEST_F(Dialogs, AShieldKeepsItsOwnButtonsStillDuringTheFadeIn) {
    const Handle<Dialog> dialog = openDialog<ClosableWindow>(game, DialogSpec{.shieldsFadeIn = true});
    // The first tap comes 50 ms after opening and must do nothing. The second comes at 700 ms and
    // must close the dialog.
    for (const bool closes : {false, true}) {
        games.wait(50);
        tap(game.stage.center());
        games.wait(600);
        EXPECT_EQ(!dialog, closes);
    }
}

TEST_F(Dialogs, BackClosesOnlyTheTopOne) {
    const Handle<Dialog> lower = openDialog<ClosableWindow>(game);
    const Handle<Dialog> upper = openDialog<ClosableWindow>(game);
    // Made last, but in the screen, beneath the other two.
    const Handle<Dialog> inScreen = screen().add<ClosableWindow>(game);
    // The second back follows with no wait, while the upper dialog is still closing, and must not
    // fall through to the lower one.
    games.run("back \n back \n wait 600");
    EXPECT_TRUE(lower);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(inScreen);
}

TEST_F(Dialogs, NoBlockerIsLeftOverTheNextScene) {
    const Handle<Dialog> plain = openDialog<Dialog>(game);
    const Handle<Dialog> closing = openDialog<Dialog>(game, DialogSpec{.outlivesScene = true});
    const Handle<Dialog> staying = openDialog<Dialog>(game, DialogSpec{.outlivesScene = true});
    // It may outlive the scene, but as it is already closing, the scene change must remove it at
    // once.
    closing->close();
    game.stage.scenes.gotoScene("second");
    EXPECT_FALSE(plain);
    EXPECT_FALSE(closing);
    EXPECT_EQ(game.errorLogVars.get("previousScene").asText(), "first");

    // Cutting the transitions short must leave the surviving dialog opaque, and must still remove
    // one that was closing.
    game.stage.transitions.cancelAll();
    EXPECT_EQ(staying->alpha, 1);
    staying->close();
    game.stage.transitions.cancelAll();
    EXPECT_FALSE(staying);
}

TEST_F(Dialogs, AMessageBoxWaitsForItsOkAcrossScenes) {
    int handled = 0;
    showCustomPopup(game, "Your table has closed", [&] { ++handled; });
    game.stage.scenes.gotoScene("second");
    games.run("wait 200 \n tap key OK \n tap key OK \n wait 500");
    EXPECT_EQ(handled, 1);
    EXPECT_FALSE(games.sees("key OK"));
}

TEST_F(Dialogs, OnlyAConfirmedReportIsSentAndSilencesTheUser) {
    game.player.userID = 5;
    const auto banned = std::make_shared<std::vector<UserID>>();
    game.eventDispatcher.dispatch(ReportUser{});
    EXPECT_FALSE(games.sees("key report_user"));

    // The counts are checked after both answers, so a report sent on "no" would show up as a
    // second request.
    for (const char* answer : {"no", "yes"}) {
        game.eventDispatcher.dispatch(ReportUser{77, "Rude", "a&b", banned});
        games.run(fmt::format("until text Rude \n tap key {} \n wait 500", answer));
        EXPECT_FALSE(games.sees("key report_user"));
    }
    EXPECT_EQ(*banned, std::vector<UserID>{77});
    ASSERT_EQ(games.sent("reportUser").size(), 1u);
}

}  // namespace
}  // namespace brambek
