/*
 * Places a quad's four corners on the surface and gives each the matching point of the node's unit
 * square. Upright quads are snapped to pixels; free ones are widened by a margin and, where
 * `perspectiveOf` finds usable weights, given a w per corner.
 */
#include "engine/render/quads.h"

#include "engine/render/canvas.h"

namespace brambek {
namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

/// The homogeneous weights that make the unit square project onto the corners: w = 1 + x u + y v.
/// Nothing when the quad is folded or nearly so.
std::optional<Vec2> perspectiveOf(const Corners& corners) {
    constexpr float leastWeight = 0.2f;
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = corners;
    const Vec2 skew = topLeft - topRight + bottomRight - bottomLeft;
    const Vec2 side = topRight - bottomRight;
    const Vec2 base = bottomLeft - bottomRight;
    const float area = cross(side, base);
    if (std::abs(area) < 1) return std::nullopt;
    // Solves side * x + base * y = skew. Corners (25,0), (0,100), (100,100), (75,0) give x = 0 and
    // y = -0.5, so the longer bottom edge weighs 0.5. A parallelogram has no skew and keeps
    // weights of 1.
    const Vec2 slope{cross(skew, base) / area, cross(side, skew) / area};
    const auto [least, most] = std::minmax({1.0f, 1 + slope.x, 1 + slope.y, 1 + slope.x + slope.y});
    if (least < leastWeight * most) return std::nullopt;
    return slope;
}

}  // namespace

Quad uprightQuad(Vec2 from, Vec2 to) {
    const Corners corners = cornersOf(snapped(Rect{from.x, from.y, to.x, to.y}));
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i].at = corners[i];
        // Measured from the unsnapped ends, so it may pass 0 or 1 slightly. With `from.x` 20 and
        // `to.x` 10 it runs backwards, which mirrors the content. The ends must differ on both
        // axes.
        quad[i].local = {(corners[i].x - from.x) / (to.x - from.x), (corners[i].y - from.y) / (to.y - from.y)};
    }
    return quad;
}

Quad freeQuad(const Corners& corners, float margin) {
    constexpr float shortestSide = 0.05f;
    const auto& [topLeft, bottomLeft, bottomRight, topRight] = corners;
    const float width = std::max({length(topRight - topLeft), length(bottomRight - bottomLeft), shortestSide});
    const float height = std::max({length(bottomLeft - topLeft), length(bottomRight - topRight), shortestSide});
    const Vec2 reach{margin / width, margin / height};
    const Corners locals = cornersOf({-reach.x, -reach.y, 1 + reach.x, 1 + reach.y});
    // In a sliver the margin is most of the quad, and would carry the weights past zero.
    const bool sliver = std::max(reach.x, reach.y) > 0.1f;
    const Vec2 slope = sliver ? Vec2{} : perspectiveOf(corners).value_or(Vec2{});

    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const auto [u, v] = locals[i];
        const Vec2 top = topLeft * (1 - u) + topRight * (u * (1 + slope.x));
        const Vec2 bottom = bottomLeft * ((1 - u) * (1 + slope.y)) + bottomRight * (u * (1 + slope.x + slope.y));
        quad[i].w = 1 + slope.x * u + slope.y * v;
        // `top` and `bottom` are sums already weighted, so dividing by w puts u = 1, v = 0 exactly
        // on `topRight`.
        quad[i].at = (top * (1 - v) + bottom * v) / quad[i].w;
        quad[i].local = locals[i];
    }
    return quad;
}

}  // namespace brambek
