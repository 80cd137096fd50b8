#include "engine/text/line_breaker.h"

namespace brambek {
namespace {

/// A text wrapped to its own measured width must not break for a rounding error.
constexpr float tolerance = 1e-3f;

bool isIdeographic(char32_t character) {
    return (character >= 0x3040 && character <= 0x9fff) || (character >= 0xf900 && character <= 0xfaff);
}

bool mayBreakBefore(std::span<const ShapedGlyph> glyphs, std::size_t index) {
    const char32_t before = glyphs[index - 1].character;
    // A hyphen inside a word may end a line; a minus sign may not.
    const bool afterHyphen = before == U'-' && index >= 2 && glyphs[index - 2].character != U' ';
    return before == U' ' || afterHyphen || isIdeographic(glyphs[index].character);
}

}  // namespace

Line firstLine(std::span<const ShapedGlyph> glyphs, float maxWidth) {
    Line atBreak;
    Line atLastLetter;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        width += glyphs[i].advance;
        if (glyphs[i].character == U' ') continue;
        if (atLastLetter.shown > 0 && glyphs[i].advance > 0) {
            atLastLetter.consumed = i;
            if (mayBreakBefore(glyphs, i)) atBreak = atLastLetter;
            if (width > maxWidth + tolerance) return atBreak.shown > 0 ? atBreak : atLastLetter;
        }
        atLastLetter = {.shown = i + 1, .width = width};
    }
    return {glyphs.size(), glyphs.size(), std::min(width, std::max(maxWidth, atLastLetter.width))};
}

}  // namespace brambek
