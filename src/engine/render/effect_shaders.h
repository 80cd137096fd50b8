/// The GLSL of the fill effects.
#pragma once

#include <string>

#include "engine/effect.h"

namespace brambek {

/// Defines `vec4 fill()`: the node's premultiplied colour under the effect, before its tint and alpha.
/// It may use `source()`, `sourceAt(uv)`, `depthMap`, `uv`, `local`, `params` and `seconds`.
std::string effectShader(EffectKind kind);

}  // namespace brambek
