/// The geometry of quads: where their corners go on the surface, and which point of the node each stands for.
#pragma once

#include "engine/render/draw_list.h"

namespace brambek {

/// In a quad's order.
using Corners = std::array<Vec2, 4>;

constexpr Corners cornersOf(Rect box) {
    return {{{box.left, box.top}, {box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}}};
}

constexpr Rect unitSquare{0, 0, 1, 1};

/// The point that lies at `share` of the box's width and height.
constexpr Vec2 pointOf(Rect box, Vec2 share) {
    return {box.left + box.width() * share.x, box.top + box.height() * share.y};
}

/// From one corner to the opposite, in either direction, covering whole pixels. What it shows does not shift by that.
Quad uprightQuad(Vec2 from, Vec2 to);

/// Any four corners, with `margin` pixels added all round. Corners that allow it are taken as a view in perspective.
Quad freeQuad(const Corners& corners, float margin);

}  // namespace brambek
