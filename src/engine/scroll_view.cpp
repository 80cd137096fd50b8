/*
 * Moves a content group inside a fixed window by way of three states: resting, dragged and
 * coasting. Touches start and feed a drag, while the frame callback measures the drag's speed and,
 * once it is released, slows the content down and draws it back within its limits. Wheel steps and
 * scripted scrolls first call `halt`, so that only one source moves the content at a time. A drag
 * across the view's axis is handed to the nearest scroll view outside it, as long as its direction
 * is still open.
 */
#include "engine/scroll_view.h"

#include "engine/shape.h"
#include "engine/stage.h"

namespace brambek {
namespace {

/// Beyond a limit the content follows the finger at this share of its way.
constexpr float resistance = 0.35f;
/// The share of the way back to a limit that released content makes in a frame.
constexpr float springBack = 0.2f;
/// Units a frame.
constexpr float topSpeed = 60;
constexpr float restingSpeed = 0.15f;
constexpr float unitsPerNotch = 70;
/// A drag has a direction once it is this long.
constexpr float dragThreshold = 10;

}  // namespace

// The outer of the two groups shifts the origin from the centre to the top left: a 200 by 300 view
// puts it at -100, -150. Content position 0 is then the start.
ScrollView::ScrollView(Stage& stage, ScrollOptions options)
    : Container(stage, options.size), options_(options), content_(newGroup(-options.size / 2).newGroup()) {
    onTouch([this](const Touch& touch) { return handleTouch(touch); });
    onFrame([this] { coast(); });
    // Empty parts of the view can be dragged too.
    Shape& backdrop = newRect({}, options.size, Color::clear());
    backdrop.isVisible = false;
    backdrop.isHitTestable = true;
    backdrop.toBack();
}

ScrollView* ScrollView::around(const Node& node) {
    // Begins at the parent, so a scroll view passed in finds the one around it, not itself.
    for (Group* group = node.parent(); group; group = group->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(group)) return view;
    }
    return nullptr;
}

Vec2 ScrollView::extent() const {
    if (options_.extent) return *options_.extent;
    const Rect box = content_.localBounds();
    return {box.right + options_.endPadding, box.bottom + options_.endPadding};
}

Vec2 ScrollView::contentPosition() const {
    return content_.position();
}

Vec2 ScrollView::endPosition() const {
    const Vec2 overhang = extent() - Vec2{width, height};
    // A view 400 high with content of 1000 ends at -600; content shorter than the view gives 0, so
    // it can't scroll.
    return alongAxis({-std::max(0.0f, overhang.x), -std::max(0.0f, overhang.y)});
}

void ScrollView::scrollToPosition(Vec2 position, int time, Callback onComplete) {
    halt();
    if (time <= 0) {
        moveContent(alongAxis(position));
        // Goes through `after` so that the callback is scheduled like other timed work, not called
        // directly from here.
        if (onComplete) after(0, std::move(onComplete));
        return;
    }
    content_.animate({.time = time,
                      .to = alongAxis(position),
                      .easing = Easing::inOutQuad,
                      .onUpdate = [this](float) { scrolled.emit(ScrollPhase::moved); },
                      .onComplete = std::move(onComplete)});
}

void ScrollView::takeFocus(const Touch& touch) {
    if (ScrollView* outer = outerViewFor(touch)) return outer->takeFocus(touch);
    beginDrag(touch.at);
}

bool ScrollView::takeWheel(Vec2 notches) {
    Vec2 way{-notches.x, notches.y};
    // A strip of its own follows the plain wheel; inside a list it leaves that to the list.
    if (options_.axis == ScrollAxis::horizontal && !around(*this)) way.x += way.y;
    way = alongAxis(way);
    // False tells the caller that the wheel was not used, because it ran across the axis or a
    // finger holds the content.
    if (way == Vec2{} || motion_ == Motion::dragged) return false;
    halt();
    // From -100 a notch of 1 leads to -30, and the next one stops at 0.
    moveContent(withinLimits(contentPosition() + way * unitsPerNotch));
    return true;
}

bool ScrollView::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::began) beginDrag(touch.at);
    if (motion_ != Motion::dragged) return true;

    if (touch.isOver()) {
        motion_ = Motion::coasting;
        scrolled.emit(ScrollPhase::ended);
    } else if (ScrollView* outer = directionKnown_ ? nullptr : outerViewFor(touch)) {
        // Leaves the drag before the outer view takes the touch, so that this view can settle by
        // itself.
        motion_ = Motion::coasting;
        outer->takeFocus(touch);
    } else if (touch.phase == TouchPhase::moved) {
        // Set only after the hand-over test above has seen the same touch. The first movement past
        // the threshold thus decides, and later turns of the finger don't change views.
        directionKnown_ = directionKnown_ || touch.movedBeyond(dragThreshold);
        drag(touch.at);
    }
    return true;
}

void ScrollView::beginDrag(Vec2 finger) {
    halt();
    motion_ = Motion::dragged;
    // Kept in the view's own coordinates, so that the content follows the finger at any scale of
    // the view.
    finger_ = screenToLocal(finger);
    positionLastFrame_ = contentPosition();
    directionKnown_ = false;
    stage().touches.setFocus(*this);
    scrolled.emit(ScrollPhase::began);
}

void ScrollView::drag(Vec2 finger) {
    const Vec2 before = std::exchange(finger_, screenToLocal(finger));
    const Vec2 way = alongAxis(finger_ - before);
    const Vec2 position = contentPosition();
    // Judged from the position before the step, so the step that crosses a limit still counts in
    // full; after that, 10 units of finger move the content 3.5.
    const bool beyondLimit = withinLimits(position) != position;
    moveContent(position + way * (beyondLimit ? resistance : 1));
}

void ScrollView::coast() {
    if (motion_ == Motion::resting) return;
    const Vec2 position = contentPosition();
    if (motion_ == Motion::dragged) {
        // Averages the old speed with this frame's way. A finger that stops before it lifts thus
        // loses its fling: 20 becomes 10, then 5.
        velocity_ = (velocity_ + position - std::exchange(positionLastFrame_, position)) / 2;
        if (velocity_.length() > topSpeed) velocity_ = velocity_ * (topSpeed / velocity_.length());
        // The focus can go elsewhere without a final touch arriving here, and the content must
        // still settle.
        if (stage().touches.focus() != this) motion_ = Motion::coasting;
        return;
    }

    const Vec2 wayBack = withinLimits(position) - position;
    // Past a limit the speed drops by more than half a frame, from 10 to 4.86 with the default
    // friction, so that the pull back soon wins.
    velocity_ = velocity_ * (wayBack == Vec2{} ? options_.friction : options_.friction / 2);
    // Goes on while the content is fast enough or more than a unit outside; 50 units outside, the
    // pull alone makes 10 units in a frame.
    if (velocity_.length() > restingSpeed || wayBack.length() > 1) {
        return moveContent(position + velocity_ + wayBack * springBack);
    }
    halt();
    // Covers the last unit or less, to end exactly on the limit.
    moveContent(position + wayBack);
    // A listener to the move just made may have removed the view.
    if (isAlive()) scrolled.emit(ScrollPhase::stopped);
}

void ScrollView::halt() {
    motion_ = Motion::resting;
    velocity_ = {};
    // Ends a scripted scroll too, which would otherwise keep pulling against the finger or wheel.
    content_.cancelTransitions();
}

void ScrollView::moveContent(Vec2 position) {
    content_.moveTo(position);
    scrolled.emit(ScrollPhase::moved);
}

Vec2 ScrollView::alongAxis(Vec2 movement) const {
    return {options_.axis == ScrollAxis::vertical ? 0 : movement.x,
            options_.axis == ScrollAxis::horizontal ? 0 : movement.y};
}

Vec2 ScrollView::withinLimits(Vec2 position) const {
    const Vec2 end = endPosition();
    // `clamp` needs its lower bound not to exceed the upper; `endPosition` ensures this by never
    // being above 0.
    return {std::clamp(position.x, end.x, 0.0f), std::clamp(position.y, end.y, 0.0f)};
}

ScrollView* ScrollView::outerViewFor(const Touch& touch) const {
    const Vec2 way = touch.at - touch.start;
    const Vec2 along = alongAxis(way);
    // In a vertical view a way of 12 across and 5 down goes outward. With both axes nothing is
    // left across, so such a view keeps its touches.
    const bool runsAcross = touch.movedBeyond(dragThreshold) && (way - along).length() > along.length();
    return runsAcross ? around(*this) : nullptr;
}

}  // namespace brambek
