/// Fills a draw list: keeps the clip, leaves out what cannot be seen, and joins quads into batches.
#pragma once

#include "engine/render/draw_list.h"

namespace brambek {

/// The edge between pixels that is nearest. Neighbours that share an edge get the same one, so no seam shows.
inline float snapped(float coordinate) {
    // Layouts are full of exact halves, which a rounding error must not send different ways.
    return std::floor(coordinate + 0.49f);
}

inline Rect snapped(Rect box) {
    return {snapped(box.left), snapped(box.top), snapped(box.right), snapped(box.bottom)};
}

/// Whether it neither turns nor shears. It may mirror.
inline bool isUpright(const Transform& transform) {
    constexpr float negligible = 1e-5f;
    return std::abs(transform.b) < negligible && std::abs(transform.c) < negligible;
}

/// How much it stretches each of its own axes.
inline Vec2 scaleOf(const Transform& t) {
    return {std::sqrt(t.a * t.a + t.b * t.b), std::sqrt(t.c * t.c + t.d * t.d)};
}

class Canvas {
public:
    using ClipId = std::uint32_t;

    const DrawList& list() const { return list_; }
    /// Empties the list and keeps its memory.
    void reset(float seconds);
    void beginPass(const Texture* target, PixelSize size, Rect area);

    ClipId clip() const { return clip_; }
    void restoreClip(ClipId clip) { clip_ = clip; }
    /// Narrows the clip to a transformed box, and within it by the brightness of `mask`. False when nothing is left.
    bool clipTo(const Transform& toPixels, Rect box, const Texture* mask = nullptr);

    /// Whether anything of a box of pixels lies within the clip.
    bool reaches(Rect box) const { return !box.intersected(list_.clips[clip_].box).empty(); }
    void add(const Material& material, const Quad& quad);

private:
    DrawList list_;
    ClipId clip_ = 0;
};

}  // namespace brambek
