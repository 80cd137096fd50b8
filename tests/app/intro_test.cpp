/*
 * Plays the launch from the first frame to the menu and checks its timing and its preparation
 * work. The first test runs a script on the game's own clock with a server that never answers. The
 * second draws each frame and records what the renderer has to bring in once the menu is showing,
 * which should be nothing.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/intro.h"
#include "base/strings.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/stage.h"
#include "shell/menu_params.h"
#include "tests/support/games.h"

namespace brambek {
namespace {

// Opens up the protected params() so that the test can read how the menu was entered.
struct MenuProbe : Scene {
    using Scene::Scene;
    bool fromIntro() const { return params<MenuParams>().fromIntro; }
};

TEST(Intro, ShowsTheLogoAndThenTheMenuWhileTheServerIsSilent) {
    Games games;
    Stage& stage = games.game().stage;
    stage.scenes.add("menu", [&] { return std::make_unique<MenuProbe>(stage); });
    // Holding back all traffic shows that the intro does not wait for the server.
    games.client().link.hold = [](auto&) { return true; };

    games.run("until image tarnwick 100 \n gone image tarnwick");
    EXPECT_NEAR(stage.now(), 5200, 20);
    games.run("until scene menu");
    EXPECT_NEAR(stage.now(), 6200, 20);
    // The unchecked cast is right because the name menu was registered above with this type.
    EXPECT_TRUE(static_cast<MenuProbe*>(stage.scenes.current())->fromIntro());
    EXPECT_EQ(games.problems(), std::vector<std::string>{});
}

/// With every frame drawn from the launch, as a window would draw it.
TEST(Intro, ReadiesTheMenuBeforeItShows) {
    Games games;
    Stage& stage = games.game().stage;
    OffscreenRenderer& renderer = games.client().renderer();
    std::set<std::string> broughtToMenu;
    std::size_t waysBeforeMenu = 0;
    bool readyAtMenu = false;
    // Runs until the menu has been up for two seconds, so pictures that it needs a little later
    // are caught as well.
    for (int frame = 0, menuFrames = 0; menuFrames < 2 * Stage::framesPerSecond; ++frame) {
        // Without this limit a menu that never came would loop for ever.
        ASSERT_LT(frame, 2 * introTime / Stage::frameMs) << "no menu";
        games.world().frame();
        const bool menu = stage.scenes.currentName() == "menu";
        // Taken once, on the menu's first frame and before that frame is drawn; drawing first
        // would count its own work as prepared.
        if (menu && menuFrames++ == 0) {
            readyAtMenu = renderer.isReadyAhead();
            waysBeforeMenu = renderer.waysMet().size();
        }
        ASSERT_TRUE(renderer.drawAndFinish());
        if (menu) std::ranges::copy(renderer.picturesBrought(), std::inserter(broughtToMenu, broughtToMenu.end()));
    }

    EXPECT_TRUE(readyAtMenu);
    EXPECT_THAT(broughtToMenu, testing::IsEmpty()) << "the menu's pictures belong in " << menuPicturesFile;
    std::vector<std::string> late;
    // Kept in a variable because the span points into it. Entries past waysBeforeMenu were first
    // met with the menu on screen.
    const std::vector<Way> met = renderer.waysMet();
    for (const Way& way : std::span(met).subspan(waysBeforeMenu)) late.push_back(way.text());
    EXPECT_THAT(late, testing::IsEmpty()) << "the ways of drawing belong in " << waysFile << ":\n" << join(late, "\n");
    EXPECT_EQ(games.problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace brambek
