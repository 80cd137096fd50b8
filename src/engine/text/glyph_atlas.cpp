/*
 * Draws each glyph once per size step and keeps it in a square sheet of coverage. GlyphSize rounds
 * a text's size to a step, find() looks up or draws the glyph, and pack() sets it on a shelf of
 * fitting height. Once something finds no room, new glyphs get empty entries until clear() starts
 * the sheet afresh.
 */
#include "engine/text/glyph_atlas.h"

#include <utility>

#include "engine/text/fonts.h"

namespace brambek {
namespace {

constexpr float stepsPerOctave = 48;
// Keeps a crisp size apart from a scalable one of the same step.
constexpr std::uint32_t crispFlag = 1 << 15;

}  // namespace

GlyphSize GlyphSize::crisp(float pixels) {
    // 20 pixels give step 207, an em of about 19.87. Sizes below 1 count as 1, so the step is
    // never negative.
    const float step = std::round(std::log2(std::max(pixels, 1.0f)) * stepsPerOctave);
    const float em = std::exp2(step / stepsPerOctave);
    return {{2 * em, em}, static_cast<std::uint32_t>(step) | crispFlag};
}

GlyphSize GlyphSize::scalable(float pixels) {
    // Large glyphs fill the sheet fast, so there are fewer sizes of them.
    const float stride = pixels > 128 ? stepsPerOctave / 2 : stepsPerOctave / 6;
    // Rounded up: 20 pixels give step 208, about 20.16, and 200 give step 384, exactly 256.
    const float step = std::ceil(std::log2(std::max(pixels, 1.0f)) * stepsPerOctave / stride) * stride;
    const float em = std::exp2(step / stepsPerOctave);
    return {{em, em}, static_cast<std::uint32_t>(step)};
}

const GlyphAtlas::Entry& GlyphAtlas::find(std::uint32_t face, std::uint32_t glyph, GlyphSize size) {
    const std::uint64_t key = std::uint64_t{face} << 48 | std::uint64_t{size.id} << 32 | glyph;
    // The empty entry is stored first, so a glyph without ink is not drawn again. References to
    // entries hold until clear().
    const auto [entry, isNew] = entries_.try_emplace(key);
    if (isNew && !overflowed_) {
        fonts_.rasterise(face, glyph, size.em, scratch_);
        if (scratch_.width > 0 && scratch_.height > 0) entry->second = pack(scratch_);
    }
    return entry->second;
}

void GlyphAtlas::clear() {
    entries_.clear();
    shelves_.clear();
    std::ranges::fill(coverage_, 0);
    overflowed_ = false;
}

GlyphAtlas::Rows GlyphAtlas::takeChangedRows() {
    // A first row beyond the end means no change, and lets min and max in pack() start from it.
    return std::exchange(changed_, {side, 0});
}

GlyphAtlas::Entry GlyphAtlas::pack(const GlyphImage& image) {
    // One clear texel belongs to the glyph's quad; the second keeps filtering away from the neighbours.
    constexpr int border = 2;
    const int width = image.width + 2 * border;
    Shelf* shelf = shelfFor(width, image.height + 2 * border);
    if (shelf == nullptr) {
        overflowed_ = true;
        return {};
    }
    const int x = std::exchange(shelf->used, shelf->used + width) + border;
    const int y = shelf->top + border;
    // Allocates zeroed texels the first time and does nothing later.
    coverage_.resize(std::size_t{side} * side);
    for (int row = 0; row < image.height; ++row) {
        std::copy_n(&image.coverage[row * image.width], image.width, &coverage_[(y + row) * side + x]);
    }
    changed_ = {std::min(changed_.first, shelf->top), std::max(changed_.end, shelf->top + shelf->height)};

    const Vec2 size{image.width + 2, image.height + 2};
    // A glyph of 10 by 14 takes 14 by 18 on the shelf, but its quad is 12 by 16.
    return {Rect::at({image.left - 1, image.top - 1}, size), Rect::at(Vec2{x - 1, y - 1} / side, size / side)};
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
    const int grain = height > 96 ? 32 : 8;
    // A height of 18 becomes 24, and 100 becomes 128, so glyphs of similar height share shelves.
    const int shelfHeight = (height + grain - 1) / grain * grain;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= side) return &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (width > side || top + shelfHeight > side) return nullptr;
    return &shelves_.emplace_back(Shelf{top, shelfHeight});
}

}  // namespace brambek
