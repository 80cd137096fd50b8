/*
 * Checks the desktop window against a real X server that has no screen: first through the game's
 * program as a separate process, then through a Window, a Stage and the frame loop inside the test
 * itself. xdotool plays the user from outside, so its input passes through the X server and the
 * window before the stage sees it as taps, keys and text. The fixture has to export the display
 * before either window opens, because both find the server through the environment.
 */
#include "platform/desktop/window.h"

#include <gmock/gmock.h>

#include "base/problems.h"
#include "base/strings.h"
#include "engine/frame_loop.h"
#include "engine/shape.h"
#include "engine/stage.h"
#include "engine/text_field.h"
#include "platform/headless.h"
#include "tests/app/window_manager.h"
#include "tests/support/process.h"
#include "tests/support/temporary_folder.h"

namespace brambek {
namespace {

// Gives each test an X server of its own. Members are destroyed in reverse order, so the server's
// Process goes before the folder that holds its display file.
class UnderXvfb : public testing::Test {
protected:
    void SetUp() override {
        if (runProgram("command -v Xvfb").status != 0) GTEST_SKIP() << "Xvfb is not installed";
        const std::string announced = home.path() + "/display";
        // Without a socket file it leaves nothing in the system's temporary folder; clients find it all the same.
        server_.emplace(
            fmt::format("Xvfb -displayfd 3 -screen 0 1600x900x24 -noreset -nolisten unix 3>{} 2>/dev/null", announced));
        // Xvfb picks a free display and writes its number and a line break to descriptor 3.
        // Waiting for the line break keeps half a number from being read, such as the 1 of 12.
        ASSERT_TRUE(eventually([&] { return readWholeFile(announced).value_or("").ends_with('\n'); }));
        setenv("DISPLAY", fmt::format(":{}", trim(*readWholeFile(announced))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // SDL knows no audio driver of this name, so opening the sound fails as it does on a
        // machine without a card.
        setenv("SDL_AUDIODRIVER", "no-sound-card", 1);
    }

    /// The id of the game's window, once it shows.
    static std::string findWindow() {
        // The pattern is anchored, so a longer title that merely contains the name does not match.
        // On a timeout the expectation fails and the id comes back empty.
        std::string id;
        EXPECT_TRUE(eventually([&] {
            id = trim(runProgram("xdotool search --onlyvisible --name '^Brambek$'").output);
            return !id.empty();
        }));
        return id;
    }

    TemporaryFolder home;

private:
    std::optional<Process> server_;
};

TEST_F(UnderXvfb, TheGameOpensAWindowWithoutASoundCardAndExitsWhenItIsClosed) {
    // The default address may be that of a stand-in which somebody is playing on.
    writeFileAtomically(home.path() + "/config.json", R"({"baseDomains": ["http://127.0.0.1:1"]})");
    Process game(fmt::format("bin/brambek --home {0} --config {0}/config.json --size 1024x768", home.path()));
    const std::string window = findWindow();
    ASSERT_TRUE(eventually([&] { return std::filesystem::exists(home.path() + "/documents/data.db"); }));
    EXPECT_THAT(runProgram("xdotool getwindowgeometry " + window).output, testing::HasSubstr("1024x768"));
    // No exit status yet means that the game still runs, so the exit below follows from the close
    // button.
    EXPECT_EQ(game.exitStatus(), std::nullopt);

    // The id is decimal text; if no window was found it is empty, and stoul ends the test with an
    // exception.
    pressCloseButton(std::stoul(window));
    ASSERT_TRUE(eventually([&] { return game.exitStatus().has_value(); }));
    EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(UnderXvfb, ClicksAndKeysReachTheStageAlsoAfterAResize) {
    std::string error;
    const auto window = Window::open({.size = {1024, 768}}, error);
    ASSERT_TRUE(window) << error;
    HeadlessPlatform outside(FolderPaths::under(home.path(), BRAMBEK_RESOURCES));
    outside.files.prepare();
    Problems problems;
    Platform platform = outside.platform();
    Stage stage(platform, problems, {1024, 768});

    int taps = 0;
    int backs = 0;
    stage.root().newRect({800, 600}, {20, 20}).onTap([&] { ++taps; });
    stage.onBackKey(stage.root(), [&] { return ++backs > 0; });
    TextField& field = stage.root().add<TextField>();

    const std::string id = findWindow();
    // Puts the window's id into the actions, sends them, then runs frames until the condition
    // holds or the stage's clock has advanced by 30'000. xdotool has ended before the first frame
    // runs, so the loop finds the events already waiting.
    const auto after = [&](std::string_view actions, const std::function<bool()>& holds) {
        const Finished sent = runProgram("xdotool " + replaceAll(actions, "WINDOW", id));
        EXPECT_EQ(sent.status, 0) << sent.errors;
        const double deadline = stage.now() + 30'000;
        runFrameLoop(*window, stage, [&] { return !holds() && stage.now() < deadline; });
        return holds();
    };

    // No window manager hands out the focus here, so the test sets it itself; the key presses
    // further down depend on it.
    ASSERT_TRUE(
        after("windowfocus WINDOW sleep 0.3 mousemove --window WINDOW 800 600 click 1", [&] { return taps == 1; }));
    EXPECT_TRUE(after("key Escape", [&] { return backs == 1; }));
    field.focus();
    EXPECT_TRUE(after("key a b c BackSpace d", [&] { return field.text() == "abd"; })) << field.text();
    // With a Russian layout, as a player has it. A Cyrillic letter is two bytes; one press of BackSpace takes both.
    const Finished layout = runProgram("setxkbmap -layout ru");
    ASSERT_EQ(layout.status, 0) << layout.errors;
    EXPECT_TRUE(after("key Cyrillic_zhe Cyrillic_io Cyrillic_el Cyrillic_u Cyrillic_de Cyrillic_softsign", [&] {
        return field.text() == "abdжёлудь";
    })) << field.text();
    // Three presses take ь, д and у, which leaves "abdжёл" for the я to follow.
    EXPECT_TRUE(after("key BackSpace BackSpace BackSpace Cyrillic_ya", [&] { return field.text() == "abdжёля"; }))
        << field.text();

    // Half the size, with bars 100 pixels wide on either side.
    ASSERT_TRUE(after("windowsize WINDOW 712 384", [&] { return window->size() == PixelSize{712, 384}; }));
    // The stage is drawn at 512x384 in the middle of 712x384. Pixel 500 is therefore (500 - 100) *
    // 2 = 800 on the stage and 300 is 300 * 2 = 600, the spot of the first click.
    EXPECT_TRUE(after("mousemove --window WINDOW 500 300 click 1", [&] { return taps == 2; }));
}

}  // namespace
}  // namespace brambek
