/// Where the lines of a shaped paragraph end.
#pragma once

#include <span>

#include "engine/text/face.h"

namespace brambek {

struct Line {
    /// The glyphs that show, and those that the line uses up, which include the spaces at a wrap.
    std::size_t shown = 0;
    std::size_t consumed = 0;
    float width = 0;
};

/// As much of `glyphs` as fits `maxWidth` ems: whole words where possible, and at least one glyph.
Line firstLine(std::span<const ShapedGlyph> glyphs, float maxWidth);

}  // namespace brambek
