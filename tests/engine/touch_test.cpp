/*
 * Checks how input finds its way to nodes, scroll views and text fields. Touch listeners log their
 * name and say whether they take the touch, so the log shows the path that it took. The scrolling
 * tests drag or turn the wheel over a 400 by 400 list and read the position of its content, which
 * goes negative as the list moves on.
 */
#include "engine/scroll_view.h"
#include "engine/text_field.h"
#include "tests/engine/stage_test.h"

namespace brambek {
namespace {

class Touching : public StageTest {
protected:
    void listen(Node& node, std::string name, bool takes) {
        node.onTouch([=, this](const Touch&) {
            log += name;
            return takes;
        });
    }
    // Does not release, so each call adds only a press.
    std::string hearersOf(Vec2 at) {
        log.clear();
        press(at);
        return log;
    }
};

// The search starts at the top. The last rectangle has no listener and lets the touch through;
// child and group decline it, and the first one to take it ends the search, so "never" is not
// reached. At {10, 10} the touch is outside the child, and the group has no area of its own.
TEST_F(Touching, BubblesToParentsThenGoesToWhatLiesBeneath) {
    listen(root.newRect({100, 100}, {200, 200}), "never ", true);
    listen(root.newRect({100, 100}, {200, 200}), "beneath", true);
    Group& group = root.newGroup({100, 100});
    listen(group, "group ", false);
    listen(group.newRect({}, {50, 50}), "child ", false);
    root.newRect({100, 100}, {200, 200});
    EXPECT_EQ(hearersOf({100, 100}), "child group beneath");
    EXPECT_EQ(hearersOf({10, 10}), "beneath");
}

TEST_F(Touching, MissesWhatIsHiddenOrClippedAway) {
    Container& clip = root.add<Container>(Vec2{200, 20});
    clip.moveTo({300, 300});
    // Turned by 90 degrees, the 200 by 20 window is 20 wide and 200 high: a point 90 below its
    // centre is inside, one 90 to the right is not, though the shape covers both.
    clip.rotation = 90;
    Shape& shape = clip.newRect({}, {400, 400});
    listen(shape, "hit", true);
    EXPECT_EQ(hearersOf({300, 390}), "hit");
    EXPECT_EQ(hearersOf({390, 300}), "");
    shape.alpha = 0;
    EXPECT_EQ(hearersOf({300, 300}), "");
    // Lets a fully transparent shape be hit again.
    shape.isHitTestable = true;
    EXPECT_EQ(hearersOf({300, 300}), "hit");
}

TEST_F(Touching, FocusPassesABlockerAndEndsWithItsNode) {
    Shape& held = root.newRect({50, 50}, {10, 10});
    listen(held, "held ", true);
    listen(root.newRect(stage.center(), stage.size()), "blocker", true);
    // With the focus set, the move goes to the held shape although the finger is far from it and
    // the blocker lies over it. Once the shape is removed, the release is placed by position
    // again.
    stage.touches.setFocus(held);
    move({600, 600});
    held.remove();
    release({600, 600});
    EXPECT_EQ(log, "held blocker");
}

class Scrolling : public StageTest {
protected:
    Scrolling() {
        list.moveTo({200, 200});
        // The content is 2000 high in a view of 400, so the furthest position is 400 - 2000 =
        // -1600.
        list.content().newRect({200, 1000}, {400, 2000});
    }
    ScrollView& list = root.add<ScrollView>(ScrollOptions{.size = {400, 400}});
};

TEST_F(Scrolling, AFlingCoastsAndADragBeyondTheLimitSpringsBack) {
    // The finger also goes 50 sideways, but the content moves only along y.
    drag({200, 350}, {250, 150});
    EXPECT_EQ(list.contentPosition(), (Vec2{0, -200}));
    // Assigns instead of appending, so the log holds just the latest phase.
    list.scrolled.connect(list, [&](ScrollPhase phase) { log = phase == ScrollPhase::moved ? "moved" : "stopped"; });
    wait(100);
    EXPECT_EQ(log, "moved");
    wait(5000);
    EXPECT_EQ(log, "stopped");
    EXPECT_LT(list.contentPosition().y, -500);

    list.scrollToEnd();
    // Pulls a further 300 past the end; the content has to come back to exactly -1600.
    drag({200, 350}, {200, 50});
    wait(2000);
    EXPECT_EQ(list.contentPosition(), (Vec2{0, -1600}));
}

TEST_F(Scrolling, AStripInAListKeepsDragsAlongItAndHandsOnThoseAcross) {
    auto& strip = list.content().add<ScrollView>(
        ScrollOptions{.size = {400, 200}, .axis = ScrollAxis::horizontal, .friction = 0, .extent = Vec2{2000, 200}});
    strip.moveTo({200, 300});
    drag({300, 300}, {100, 290});
    wait(100);
    EXPECT_EQ(strip.contentPosition(), (Vec2{-200, 0}));
    EXPECT_EQ(list.contentPosition(), Vec2{});
    // Starts on the strip but runs across it, so the list moves. Only 150 of the 200 are asked
    // for, leaving room for what passes before the list takes over.
    drag({300, 390}, {300, 190});
    EXPECT_EQ(strip.contentPosition(), (Vec2{-200, 0}));
    EXPECT_LT(list.contentPosition().y, -150);
}

TEST_F(Scrolling, TheWheelScrollsUnlessABlockerLiesOverTheView) {
    const InputEvent wheelDown{.kind = InputEvent::Kind::wheel, .x = 200, .y = 200, .wheelY = -1};
    stage.input(wheelDown);
    const Vec2 scrolled = list.contentPosition();
    EXPECT_LT(scrolled.y, 0);
    root.newRect(stage.center(), stage.size()).blockTouches();
    stage.input(wheelDown);
    EXPECT_EQ(list.contentPosition(), scrolled);
}

TEST_F(Touching, AFieldEditsWholeCharactersAndEndsOnlyAfterTheCallThatDroppedTheFocus) {
    TextField& field = root.add<TextField>();
    // Turns the phase into a letter by its number: 0 is b, 1 is e, 2 is s and 3 is t.
    field.edited.connect(field, [&](EditPhase phase) { log += "best"[static_cast<int>(phase)]; });
    field.isSecure = true;
    field.focus();
    // The line break is dropped, which leaves three letters. The backspace then removes a whole
    // Cyrillic letter, two bytes in UTF-8.
    stage.input({.kind = InputEvent::Kind::text, .text = "Ёж\nи"});
    stage.input({InputEvent::Kind::backspace});
    stage.input({InputEvent::Kind::enter});
    // The t is missing from the log until the next frame, so a listener is not called from inside
    // blur.
    field.blur();
    EXPECT_EQ(field.text(), "Ёж");
    EXPECT_EQ(field.shownText(), "••");
    EXPECT_EQ(log, "bees");
    stage.frame();
    EXPECT_EQ(log, "beest");
}

}  // namespace
}  // namespace brambek
