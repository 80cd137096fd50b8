#include <gtest/gtest.h>

#include "engine/stage.h"
#include "shell/menu_params.h"
#include "tests/support/games.h"

namespace brambek {
namespace {

struct MenuProbe : Scene {
    using Scene::Scene;
    bool fromIntro() const { return params<MenuParams>().fromIntro; }
};

TEST(Intro, ShowsTheLogoAndThenTheMenuWhileTheServerIsSilent) {
    Games games;
    Stage& stage = games.game().stage;
    stage.scenes.add("menu", [&] { return std::make_unique<MenuProbe>(stage); });
    games.client().link.hold = [](auto&) { return true; };

    games.run("until image tarnwick 100 \n gone image tarnwick");
    EXPECT_NEAR(stage.now(), 5200, 20);
    games.run("until scene menu");
    EXPECT_NEAR(stage.now(), 6200, 20);
    EXPECT_TRUE(static_cast<MenuProbe*>(stage.scenes.current())->fromIntro());
    EXPECT_EQ(games.problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace brambek
