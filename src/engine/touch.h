/// One step of the finger, which on the desktop is the mouse.
#pragma once

#include <functional>

#include "base/geometry.h"

namespace brambek {

enum class TouchPhase {
    began,
    moved,
    ended,
    cancelled,
    completed,  ///< Never comes from the finger: a button's listener is told so when its press animation has run.
};

struct Touch {
    TouchPhase phase = TouchPhase::began;
    /// Both on the screen, in content units.
    Vec2 at;
    Vec2 start;

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
    /// Whether the finger is more than `distance` from its start, across or down.
    bool movedBeyond(float distance) const {
        return std::abs(at.x - start.x) > distance || std::abs(at.y - start.y) > distance;
    }
};

/// Returns true to take the touch, so that it goes no further.
using TouchListener = std::function<bool(const Touch&)>;

}  // namespace brambek
