/*
 * Checks what removing scenes and nodes does to the callbacks they own. NotingScene writes each
 * step of its life to the fixture's log, so a whole scene change is compared as one string. The
 * node tests remove things from inside their own callbacks and then let time pass, so a callback
 * that outlived its owner would show in the log or in a count.
 */
#include "tests/engine/stage_test.h"

namespace brambek {
namespace {

using Removal = StageTest;

class NotingScene : public Scene {
public:
    NotingScene(Stage& stage, std::string& log, bool stays) : Scene(stage), log_(log), stays_(stays) {}

private:
    void create() override { log_ += name() + ".create(" + params<std::string>() + ") "; }
    void didShow() override { log_ += name() + ".show "; }
    // A scene that does not stay removes itself while being hidden, so its next visit has to
    // create it anew.
    void didHide() override {
        log_ += name() + ".hide ";
        if (!stays_) remove();
    }
    void destroy() override { log_ += name() + ".destroy "; }

    std::string& log_;
    bool stays_;
};

// The second visit to shop logs no create because the scene was kept. The menu is destroyed on
// leaving, yet previousName still gives its name.
TEST_F(Removal, TheOldSceneHidesBeforeTheNewIsMadeAndOnlyAKeptSceneIsShownAgain) {
    stage.scenes.add("menu", [&] { return std::make_unique<NotingScene>(stage, log, false); });
    stage.scenes.add("shop", [&] { return std::make_unique<NotingScene>(stage, log, true); });
    stage.scenes.gotoScene("shop");
    stage.scenes.gotoScene("menu", std::string("intro"));
    stage.scenes.gotoScene("shop");
    EXPECT_EQ(log, "shop.create() shop.show shop.hide menu.create(intro) menu.show menu.hide menu.destroy shop.show ");
    EXPECT_EQ(stage.scenes.previousName(), "menu");
}

TEST_F(Removal, FinalizesAllDescendantsOnceAndSilencesWhatTheyOwn) {
    Group& parent = root.newGroup();
    Group& child = parent.newGroup();
    const Handle<Group> handle = child;
    // Removes the parent again while its removal is still running; each word must be logged once
    // all the same.
    parent.onFinalize([&] { log += "parent ", child.remove(), parent.remove(); });
    child.onFinalize(note("child"));
    child.animate({.time = 10, .onComplete = note("complete"), .onCancel = note("cancel")});
    child.after(10, note("timer"));
    child.onFrame(note("frame"));
    stage.network.request(child, {}, [&](const HttpResponse&) { log += "reply"; });

    // No frame runs between these calls, and the parent is still used through its reference: a
    // second remove adds nothing, and a group made in it is not alive.
    parent.remove();
    parent.remove();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(parent.newGroup().isAlive());
    wait(100);
    safeRemove(handle);
    EXPECT_EQ(log, "parent child");
}

TEST_F(Removal, ACallbackMayRemoveItsNodeItsParentOrItsSceneAndGoOn) {
    Signal<> bus;
    const std::function<void(Node&, Callback)> sources[] = {
        [](Node& node, Callback callback) { node.onTap(callback); },
        [](Node& node, Callback callback) { node.every(1, callback); },
        [](Node& node, Callback callback) { node.onFrame(callback); },
        [](Node& node, Callback callback) { node.animate({.time = 0, .onComplete = callback}); },
        [](Node& node, Callback callback) { node.animate({.x = 1, .onUpdate = [=](float) { callback(); }}); },
        [&](Node& node, Callback callback) { bus.connect(node, callback); },
        [&](Node& node, Callback callback) { stage.network.request(node, {}, [=](const auto&) { callback(); }); },
    };
    const std::function<void(Node&)> removals[] = {
        [](Node& node) { node.remove(); },
        [](Node& node) { node.parent()->remove(); },
        [&](Node&) { stage.scenes.gotoScene("scene"); },
    };
    stage.scenes.add("scene", [&] { return std::make_unique<NotingScene>(stage, log, false); });

    for (const auto& source : sources) {
        for (const auto& removal : removals) {
            stage.scenes.gotoScene("scene");
            Node& node = stage.scenes.current()->newGroup().newRect({50, 50}, {100, 100});
            int calls = 0;
            // Registered twice on one node, so the first call has to silence the second: the count
            // is 1, not 2.
            for (int twice = 0; twice < 2; ++twice) {
                // The 100 letters belong to the callback and are read after the removal, so both
                // the callback and the node must last until the call returns.
                source(node, [&, captured = std::string(100, 'x')] {
                    removal(node);
                    node.x += static_cast<float>(captured.size());
                    ++calls;
                });
            }
            // The tap, the emit and the wait together set off every kind of source, whichever one
            // this round registered.
            tap({50, 50});
            bus.emit();
            wait(100);
            EXPECT_EQ(calls, 1) << &source - sources << " " << &removal - removals;
        }
    }
}

}  // namespace
}  // namespace brambek
