/// The lights and the movement that adorn a reward.
#pragma once

#include "toolkit/builder.h"
#include "toolkit/effects.h"

namespace brambek {

/// A star of light that stands still.
Picture& addFlare(const Builder& into, Vec2 at);
/// One that flickers, from a random moment up to `sizes.startDelay` on.
Picture& addFlickeringFlare(const Builder& into, Vec2 at, Flicker sizes);

/// A wheel of rays that turns slowly for ever.
Picture& addTurningGlow(const Builder& into, Vec2 at, float size);

struct Swell {
    /// Of the largest size to the one at rest.
    float factor;
    /// Each way.
    int time;
    int delay = 0;
    Callback atLargest;
    Callback onComplete;
    float restingScale = 1;
};

/// Grows, and shrinks back.
void swell(Node& node, Swell beat);
/// Does that for ever, resting for `pause` before each time.
void throb(Node& node, float factor, int time, int pause = 0);

}  // namespace brambek
