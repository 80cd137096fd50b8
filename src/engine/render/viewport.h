/// Where the content lies on a surface of any size: as large as fits, centred, with bars on two sides.
#pragma once

#include "base/geometry.h"
#include "platform/bitmap.h"

namespace brambek {

struct Viewport {
    static Viewport fit(Vec2 content, PixelSize surface) {
        const Vec2 room{std::max(1, surface.width), std::max(1, surface.height)};
        const float scale = std::min(room.x / content.x, room.y / content.y);
        const Vec2 margin = (room - content * scale) / 2;
        const Vec2 origin{std::floor(margin.x + 0.01f), std::floor(margin.y + 0.01f)};
        return {scale, {origin.x, origin.y, room.x - origin.x, room.y - origin.y}};
    }

    Transform toPixels() const { return {scale, 0, 0, scale, area.left, area.top}; }
    Vec2 toContent(Vec2 pixel) const { return (pixel - Vec2{area.left, area.top}) / scale; }

    /// Pixels to the content unit.
    float scale;
    Rect area;
};

}  // namespace brambek
