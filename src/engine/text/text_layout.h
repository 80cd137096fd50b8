/// A text, shaped and broken into lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace brambek {

enum class Align { left, center, right };

struct TextStyle {
    /// A face's name; empty for the default one.
    std::string font;
    /// The em, in content units.
    float size = 24;
    /// Lines are wrapped to it, and the box is exactly this wide. 0: only line breaks end a line.
    float width = 0;
    Align align = Align::left;
};

struct PlacedGlyph {
    std::uint32_t face = 0;
    std::uint32_t glyph = 0;
    /// The pen's place on the baseline, from the top left corner of the box.
    Vec2 at;
};

struct TextLayout {
    Vec2 size;
    int lines = 0;
    std::vector<PlacedGlyph> glyphs;
};

}  // namespace brambek
