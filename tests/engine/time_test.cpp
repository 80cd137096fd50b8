/*
 * Checks what runs on the stage's clock: timers, transitions, easings and sprite sequences. The
 * tests step the clock with frame or wait, and callbacks append words to the log, so its text
 * shows both what fired and in which order. Several tests rely on one frame being long enough to
 * hold more than one due time.
 */
#include "engine/sprite.h"
#include "tests/engine/stage_test.h"

namespace brambek {
namespace {

using Time = StageTest;

TEST_F(Time, TimersFireByDueTimeThenByAgeAndNeverInsideTheCallThatMadeThem) {
    root.after(10, note("b"));
    root.after(10, note("c"));
    // Made last but due first, so it logs before b and c. The timer it makes is due at once, yet
    // has to wait for the next frame.
    root.after(0, [&] {
        log += "a";
        root.after(0, note("d"));
    });
    EXPECT_EQ(log, "");
    stage.frame();
    EXPECT_EQ(log, "abc");
    stage.frame();
    EXPECT_EQ(log, "abcd");
}

TEST_F(Time, AShortPeriodCatchesUpAndATimerCanCancelItself) {
    int fast = 0, counted = 0, quitting = 0;
    // A frame is longer than 5 ms, so some frames must fire this more than once to reach 1000 / 5
    // = 200.
    root.every(5, [&] { ++fast; });
    root.every(
        100, [&] { ++counted; }, 3);
    const auto quit = [&] {
        // The first frame spans several 2 ms periods, so cancelling must also drop the calls still
        // owed in that frame.
        if (++quitting == 2) stage.timers.cancel("quit");
    };
    root.every(2, quit, endless, "quit");
    wait(1000);
    EXPECT_EQ(fast, 200);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(quitting, 2);
}

TEST_F(Time, ATransitionTakesItsStartWhenItsDelayEndsAndTheNewestWritesLast) {
    Group& node = root.newGroup();
    node.animate({.time = 100, .delay = 100, .x = 300, .onComplete = note("a")});
    wait(50);
    // Set during the delay, so this is where the transition starts: 50 ms into its run, x is
    // halfway from 100 to 300, which is 200.
    node.x = 100;
    wait(100);
    EXPECT_NEAR(node.x, 200, 0.01);

    node.animate({.time = 100, .x = 0, .onComplete = note("b")});
    wait(50);
    // The older transition ends here at 300, but the newer one, on its way to 0, writes after it.
    EXPECT_LT(node.x, 300);
    wait(50);
    EXPECT_EQ(node.x, 0);
    EXPECT_EQ(log, "ab");
}

TEST_F(Time, CancellingLeavesValuesWhereTheyAreAndSparesTimersOfTheSameTag) {
    Shape& node = root.newRect({}, {10, 10});
    node.animate({.time = 200,
                  .values = {{&node.effect.progress(), 2}},
                  .tag = "t",
                  .onComplete = note("completed"),
                  .onCancel = note("cancelled ")});
    node.after(150, note("fired"), "t");
    wait(100);
    // Stops the transition halfway to 2, so progress stays at 1. The timer with the same tag is
    // not a transition and still fires at 150 ms.
    stage.transitions.cancel("t");
    wait(200);
    EXPECT_NEAR(node.effect.progress(), 1, 0.01);
    EXPECT_EQ(log, "cancelled fired");
}

TEST_F(Time, ARepeatedTransitionStartsOverAndCompletesOnce) {
    Group& node = root.newGroup();
    node.animate({.time = 100, .rotation = 360, .iterations = 3, .onComplete = note("done")});
    wait(250);
    // 250 ms is halfway through the third round, and each round turns from 0 again: 180 degrees,
    // not 900.
    EXPECT_NEAR(node.rotation, 180, 0.1);
    wait(500);
    EXPECT_EQ(log, "done");
}

TEST(Easings, AreContinuousFromZeroToOne) {
    // Runs up to inOutElastic, so an easing added after it in the enum would not be checked.
    for (int i = 0; i <= static_cast<int>(Easing::inOutElastic); ++i) {
        for (int step = 0; step < 1000; ++step) {
            const auto easing = static_cast<Easing>(i);
            ASSERT_NEAR(ease(easing, step / 1000.0f), ease(easing, (step + 1) / 1000.0f), 0.02) << i << " " << step;
        }
    }
    // 1 - 0.5^4 = 0.9375.
    EXPECT_FLOAT_EQ(ease(Easing::outQuart, 0.5f), 0.9375f);
    EXPECT_GT(ease(Easing::outBack, 0.7f), 1);
}

TEST_F(Time, ASpriteRunsItsSequenceOnceAndStaysOnTheLastFrame) {
    const auto sheet = std::make_shared<Sheet>(Sheet{.texture = std::make_shared<Texture>()});
    sheet->frames.resize(6, {.sourceSize = {8, 8}});
    // Frames are numbered from 1, so starting at 3 on a sheet of six plays 3, 4, 5 and 6 for 100
    // ms each. At 250 ms the third of them, 5, is showing.
    Sprite& sprite = root.add<Sprite>(sheet, Sequence{.start = 3, .time = 400, .loopCount = 1});
    sprite.ended.connect(sprite, note("ended"));
    sprite.play();
    wait(250);
    EXPECT_EQ(sprite.frame(), 5);
    wait(1000);
    EXPECT_EQ(sprite.frame(), 6);
    EXPECT_EQ(log, "ended");
}

TEST_F(Time, AnErrorAbandonsOneStepAndTheGameGoesOn) {
    stage.errors.unhandledError.connect(root, [&](const std::string& message) { log += message; });
    // Both timers fall due in the same frame, so the error must end only its own callback and not
    // the rest of the frame.
    root.after(1, [] { throw std::runtime_error("boom "); });
    root.after(2, note("next"));
    stage.frame();
    EXPECT_EQ(log, "boom next");
    EXPECT_EQ(problems.list().size(), 1u);
}

}  // namespace
}  // namespace brambek
