/*
 * Turns a shape into up to two quads on the canvas, first the fill and then the stroke. The fill
 * is tried as a plain box, which returns false without drawing when the shape is rounded, not
 * upright or thinner than a pixel. Such a fill, like every stroke, goes through the outline path,
 * whose vertices carry the size, corner radius and half stroke in the shape's own units.
 */
#include "engine/render/brushes.h"
#include "engine/render/quads.h"
#include "engine/shape.h"

namespace brambek {
namespace {

/// A plain upright rectangle ends on whole pixels, so that a row of them shows no seams.
bool paintPlainBox(Canvas& canvas, const Shape& shape, const Placement& placement) {
    if (shape.cornerRadius > 0 || !isUpright(placement.toPixels)) return false;
    const Rect box = shape.localBounds();
    const Vec2 from = placement.toPixels.apply(Vec2{box.left, box.top});
    const Vec2 to = placement.toPixels.apply(Vec2{box.right, box.bottom});
    // On whole pixels a box this thin could vanish, so it is left to the outline.
    if (std::abs(to.x - from.x) < 1 || std::abs(to.y - from.y) < 1) return false;

    Quad quad = uprightQuad(from, to);
    for (Vertex& vertex : quad) vertex.color = placement.tinted(shape.fill);
    canvas.add(materialOf(shape, Source::solid), quad);
    return true;
}

/// The inside for a `halfStroke` of 0, else the stroke.
void paintOutline(Canvas& canvas, const Shape& shape, const Placement& placement, Color color, float halfStroke) {
    const Rect box = shape.localBounds();
    const Vec2 size{std::abs(box.width()), std::abs(box.height())};
    const Vec2 scale = scaleOf(placement.toPixels);
    Corners corners = cornersOf(box);
    for (Vec2& corner : corners) corner = placement.toPixels.apply(corner);

    // A 100 by 40 box with a radius of 30 gets 20 here.
    const float radius = std::clamp(shape.cornerRadius, 0.0f, std::min(size.x, size.y) / 2);
    // The larger scale counts: a half stroke of 2 units at scales 1 and 3 gives 1 + 2 * 3 = 7.
    Quad quad = freeQuad(corners, 1 + halfStroke * std::max(scale.x, scale.y));
    for (Vertex& vertex : quad) {
        vertex.color = placement.tinted(color);
        vertex.detail = {size.x, size.y, radius, halfStroke};
    }
    canvas.add(materialOf(shape, Source::shape), quad);
}

}  // namespace

void paintShape(Canvas& canvas, const Shape& shape, const Placement& placement) {
    if (shape.width == 0 || shape.height == 0) return;
    if (shape.fill.a > 0 && !paintPlainBox(canvas, shape, placement)) {
        paintOutline(canvas, shape, placement, shape.fill, 0);
    }
    if (shape.strokeWidth > 0 && shape.stroke.a > 0) {
        paintOutline(canvas, shape, placement, shape.stroke, shape.strokeWidth / 2);
    }
}

}  // namespace brambek
