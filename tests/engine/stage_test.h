/// A stage on a headless platform, with a finger and a clock to move.
#pragma once

#include <gtest/gtest.h>

#include "base/problems.h"
#include "engine/shape.h"
#include "engine/stage.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "tests/support/scratch_folder.h"

namespace brambek {

class StageTest : public testing::Test {
protected:
    // Steps whole frames until the time is reached. The tolerance keeps a rounding error in the
    // clock from costing one frame more.
    void wait(double ms) {
        const double end = stage.now() + ms - timeTolerance;
        while (stage.now() < end) stage.frame();
    }
    void press(Vec2 at) { stage.input({InputEvent::Kind::pointerDown, at.x, at.y}); }
    void move(Vec2 at) { stage.input({InputEvent::Kind::pointerMove, at.x, at.y}); }
    void release(Vec2 at) { stage.input({InputEvent::Kind::pointerUp, at.x, at.y}); }
    void tap(Vec2 at) { press(at), release(at); }
    // Runs a frame after each move so that the drag takes time, with the last move exactly at
    // `to`. No frame follows the release.
    void drag(Vec2 from, Vec2 to, int frames = 10) {
        press(from);
        for (int i = 1; i <= frames; ++i) {
            move(from + (to - from) * (static_cast<float>(i) / frames));
            stage.frame();
        }
        release(to);
    }
    /// A callback that appends `word` to `log`.
    Callback note(std::string word) {
        // Holds a pointer to the fixture, so the callback must not be called after the test ends.
        return [this, word] { log += word; };
    }

    // The order of these members matters: each is built from those above it, and they are
    // destroyed in reverse.
    ScratchFolder home;
    HeadlessPlatform headless{FolderPaths::under(home.path(), BRAMBEK_RESOURCES)};
    Platform platform = headless.platform();
    Problems problems;
    Stage stage{platform, problems, {1366, 768}};
    Group& root = stage.root();
    std::string log;
};

}  // namespace brambek
