/*
 * Appends to one flat draw list, where passes refer to batches, and batches to clips and quads, by
 * index. `beginPass` has to come before `clipTo` and `add`, which read the clip and the pass that
 * it pushes.
 */
#include "engine/render/canvas.h"

namespace brambek {

void Canvas::reset(float seconds) {
    list_.quads.clear();
    list_.clips.clear();
    list_.batches.clear();
    list_.passes.clear();
    list_.seconds = seconds;
}

void Canvas::beginPass(const Texture* target, PixelSize size, Rect area) {
    list_.passes.push_back({target, size, static_cast<std::uint32_t>(list_.batches.size())});
    clip_ = static_cast<ClipId>(list_.clips.size());
    list_.clips.push_back({area});
}

bool Canvas::clipTo(const Transform& toPixels, Rect box, const Texture* mask) {
    // Maps the unit square onto the box in pixels, then inverts that. There is no inverse where
    // the transform flattens the box, and the current clip then stays as it was.
    const auto toUnit = (toPixels * Transform{box.width(), 0, 0, box.height(), box.left, box.top}).inverse();
    if (box.empty() || !toUnit) return false;

    Scissor clip = list_.clips[clip_];
    const Rect bounds = toPixels.apply(box);
    if ((mask != nullptr || !isUpright(toPixels)) && clip.stencilCount < Scissor::maxStencils) {
        const Vec2 scale = scaleOf(toPixels);
        clip.stencils[clip.stencilCount++] = {*toUnit, {box.width() * scale.x, box.height() * scale.y}, mask};
    }
    clip.box = clip.box.intersected(snapped(bounds));
    if (clip.box.empty()) return false;
    clip_ = static_cast<ClipId>(list_.clips.size());
    list_.clips.push_back(clip);
    return true;
}

void Canvas::add(const Material& material, const Quad& quad) {
    Rect bounds = Rect::at(quad[0].at, {});
    for (const Vertex& vertex : quad) bounds = bounds.united(Rect::at(vertex.at, {}));
    if (!reaches(bounds)) return;

    Pass& pass = list_.passes.back();
    // The first test also keeps `back` from being called on an empty batch list.
    if (pass.batchCount == 0 || list_.batches.back().clip != clip_ || list_.batches.back().material != material) {
        list_.batches.push_back({material, clip_, static_cast<std::uint32_t>(list_.quads.size())});
        ++pass.batchCount;
    }
    ++list_.batches.back().quadCount;
    list_.quads.push_back(quad);
}

}  // namespace brambek
