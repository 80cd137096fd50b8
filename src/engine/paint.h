/// How a picture, a shape, a text or a snapshot is put on the screen.
#pragma once

#include "base/geometry.h"
#include "engine/effect.h"

namespace brambek {

enum class Blend { normal, add, screen, multiply };

struct Paint {
    /// A shape's or a text's colour; a picture's tint.
    Color fill;
    Blend blendMode = Blend::normal;
    Effect effect;
};

}  // namespace brambek
