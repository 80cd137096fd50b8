/// A game that shows an empty screen, for a test to build on.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "tests/support/games.h"
#include "toolkit/screen.h"

namespace brambek {

class BareGame : public testing::Test {
protected:
    explicit BareGame(const GamesOptions& options = {}) : games(options) {
        games.finishIntro();
        for (const char* name : {"first", "second"}) {
            game.stage.scenes.add(name, [this] { return std::make_unique<Screen>(game); });
        }
        game.stage.scenes.gotoScene("first");
    }

    Screen& screen() { return static_cast<Screen&>(*game.stage.scenes.current()); }

    /// The clock stands still meanwhile.
    void tap(Vec2 at) {
        game.stage.touches.dispatch(TouchPhase::began, at);
        game.stage.touches.dispatch(TouchPhase::ended, at);
    }

    Games games;
    Game& game = games.game();
};

}  // namespace brambek
