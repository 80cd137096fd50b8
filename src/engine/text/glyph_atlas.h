/// The glyphs in use, drawn at the sizes in use and packed into one sheet of coverage.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/text/face.h"

namespace brambek {

class Fonts;

/// One of the sizes at which glyphs are kept. They are close enough to pass for exact, and few enough for a text that
/// grows or shrinks to meet the same ones again.
struct GlyphSize {
    /// For a text that stands upright with an em of `pixels`, to be shown a row of coverage to a row of pixels.
    /// It is twice as fine across, so that filtering puts a glyph at any fraction of a pixel without blurring it.
    static GlyphSize crisp(float pixels);
    /// For any other text: at least as large as asked, to be scaled down.
    static GlyphSize scalable(float pixels);

    /// Texels to the em.
    Vec2 em;
    std::uint32_t id;
};

class GlyphAtlas {
public:
    static constexpr int side = 2048;

    struct Entry {
        /// Around the pen, in texels, with a clear border of one. Empty for a glyph without ink.
        Rect box;
        Rect uv;
    };

    /// The rows of `coverage` that have changed.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    explicit GlyphAtlas(Fonts& fonts) : fonts_(fonts) {}

    /// Empty when there is no room, which `overflowed` then tells.
    const Entry& find(std::uint32_t face, std::uint32_t glyph, GlyphSize size);
    bool overflowed() const { return overflowed_; }
    void clear();

    std::span<const std::uint8_t> coverage() const { return coverage_; }
    Rows takeChangedRows();

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Entry pack(const GlyphImage& image);
    Shelf* shelfFor(int width, int height);

    Fonts& fonts_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::vector<Shelf> shelves_;
    std::vector<std::uint8_t> coverage_;
    GlyphImage scratch_;
    Rows changed_{side, 0};
    bool overflowed_ = false;
};

}  // namespace brambek
