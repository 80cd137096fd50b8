/// The curves that a transition can follow.
#pragma once

namespace brambek {

// clang-format off
enum class Easing {
    linear,
    inQuad, outQuad, inOutQuad,
    inCubic, outCubic, inOutCubic,
    inQuart, outQuart, inOutQuart,
    inSine, outSine, inOutSine,
    inExpo, outExpo, inOutExpo,
    inBack, outBack, inOutBack,
    inElastic, outElastic, inOutElastic,
};
// clang-format on

/// How far a value has come at the share `t` of its time: 0 at 0, 1 at 1, and possibly beyond either in between.
float ease(Easing easing, float t);

}  // namespace brambek
