/// The faces, their fallbacks, and the shaping and wrapping of text. Needs no drawing context.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/text/text_layout.h"

namespace brambek {

class Files;
class Problems;
struct GlyphImage;

class Fonts {
public:
    Fonts(Files& files, Problems& problems);
    ~Fonts();

    /// Replaces `layout`, reusing its memory. An empty text has no width and the height of one line.
    void layOut(std::string_view text, const TextStyle& style, TextLayout& layout);
    /// Draws one glyph of a layout into `image`, with an em of `em` pixels across and down.
    void rasterise(std::uint32_t face, std::uint32_t glyph, Vec2 em, GlyphImage& image);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace brambek
