/*
 * Animates a press and turns touches into actions. The two halves meet in `isLocked`: `push` sets
 * it for the length of the animation, and `onRelease` ignores a finished touch while it is set.
 */
#include "toolkit/press.h"

#include "engine/paint.h"
#include "engine/scroll_view.h"

namespace brambek {
namespace {

constexpr float pressDepth = 0.1f;
constexpr float hueDegreesPerScale = 10;
constexpr float dragThreshold = 10;

/// A press must not cost a control the effect that shows its state.
bool isFree(Effect effect) {
    // A hue of 0 is what an earlier press leaves behind, so it counts as free too.
    return effect.kind == EffectKind::none || (effect.kind == EffectKind::hue && effect.angle() == 0);
}

/// The only child of a group stands for the group.
Node& faceOf(Node& target) {
    const Group* group = target.asGroup();
    return group && group->numChildren() == 1 ? group->child(0) : target;
}

Tween halfPress(int delay) {
    return {.time = pressTime / 2, .delay = delay, .easing = Easing::outQuart, .tag = "anim"};
}

void flushHue(Node& node, float angle) {
    auto* paint = dynamic_cast<Paint*>(&node);
    if (!paint || !isFree(paint->effect)) return;
    paint->effect = Effect::hue(0);
    // The first half turns the hue to `angle`, the second, delayed by as much, brings it back to
    // 0.
    for (const int delay : {0, pressTime / 2}) {
        Tween flush = halfPress(delay);
        flush.values = {{&paint->effect.angle(), delay == 0 ? angle : 0}};
        node.animate(std::move(flush));
    }
}

}  // namespace

void push(Node& target, Callback onCompleted) {
    // Without a parent nothing happens at all: no lock, and `onCompleted` doesn't run.
    if (!target.parent()) return;
    // Read before the animation starts, so that the second step returns to it: 1 goes to 0.9 and
    // back, with a hue of 9 degrees.
    const float scale = target.xScale;
    for (const int delay : {0, pressTime / 2}) {
        Tween step = halfPress(delay);
        step.scale = delay == 0 ? scale - pressDepth : scale;
        target.animate(std::move(step));
    }
    flushHue(faceOf(target), (scale - pressDepth) * hueDegreesPerScale);

    target.isLocked = true;
    target.after(pressTime, [&target, onCompleted = std::move(onCompleted)] {
        // Unlocked before the callback, which may therefore find the target ready for touches or
        // lock it again.
        target.isLocked = false;
        if (onCompleted) onCompleted();
    });
}

void onRelease(Node& node, Callback action) {
    node.onTouch([&node, action = std::move(action)](const Touch& touch) {
        // Small movements of the finger stay part of the tap. Without a scroll view around the
        // node, a long drag changes nothing and its end still runs the action.
        if (touch.phase == TouchPhase::moved && touch.movedBeyond(dragThreshold)) {
            if (ScrollView* view = ScrollView::around(node)) view->takeFocus(touch);
        } else if (touch.phase == TouchPhase::ended && !node.isLocked && action) {
            action();
        }
        return true;
    });
}

}  // namespace brambek
