/// A window onto larger content, moved by dragging, by inertia and by the mouse wheel.
#pragma once

#include <optional>

#include "engine/container.h"

namespace brambek {

enum class ScrollAxis { vertical, horizontal, both };

struct ScrollOptions {
    Vec2 size;
    ScrollAxis axis = ScrollAxis::vertical;
    /// The share of its speed that a flung view keeps from one frame to the next.
    float friction = 0.972f;
    /// The size of the content. Without one, the content reaches to its furthest child, plus `endPadding`.
    std::optional<Vec2> extent;
    float endPadding = 0;
};

enum class ScrollPhase { began, moved, ended, stopped };

/// Anchored at its centre. Children go into `content()`, whose origin is the view's top left corner.
class ScrollView : public Container {
public:
    ScrollView(Stage& stage, ScrollOptions options);

    /// The scroll view that `node` lies in, if any.
    static ScrollView* around(const Node& node);

    Group& content() const { return content_; }
    void setExtent(std::optional<Vec2> extent) { options_.extent = extent; }
    Vec2 extent() const;

    /// Where the content stands: 0 at the start, and negative when scrolled on.
    Vec2 contentPosition() const;
    /// The content's position at the very end.
    Vec2 endPosition() const;
    /// Also past the limits.
    void scrollToPosition(Vec2 position, int time = 0, Callback onComplete = {});
    void scrollToEnd(int time = 0) { scrollToPosition(endPosition(), time); }

    /// Takes over a touch that began on a child. One that runs across the view's axis goes on to the view around it.
    void takeFocus(const Touch& touch);
    bool takeWheel(Vec2 notches) override;

    /// "moved" also comes from inertia, the wheel and `scrollToPosition`; "stopped" when a fling has come to rest.
    Signal<ScrollPhase> scrolled;

private:
    bool handleTouch(const Touch& touch);
    void beginDrag(Vec2 finger);
    void drag(Vec2 finger);
    void coast();
    void halt();
    void moveContent(Vec2 position);
    Vec2 alongAxis(Vec2 movement) const;
    Vec2 withinLimits(Vec2 position) const;
    ScrollView* outerViewFor(const Touch& touch) const;

    ScrollOptions options_;
    Group& content_;
    enum class Motion { resting, dragged, coasting } motion_ = Motion::resting;
    /// Until then, a drag may still turn out to be meant for the view around this one.
    bool directionKnown_ = false;
    Vec2 finger_;
    Vec2 positionLastFrame_;
    Vec2 velocity_;
};

}  // namespace brambek
