/// How each kind of node turns into quads.
#pragma once

#include "engine/render/canvas.h"

namespace brambek {

class GlyphAtlas;
class Picture;
class Shape;
class Text;

/// What a node inherits from its ancestors, with its own share.
struct Placement {
    Transform toPixels;
    float alpha = 1;

    Color tinted(Color color) const { return color.withAlpha(std::clamp(color.a * alpha, 0.0f, 1.0f)); }
};

inline Material materialOf(const Paint& paint, Source source) {
    return {.source = source, .blend = paint.blendMode, .effect = paint.effect.kind, .params = paint.effect.params};
}

void paintShape(Canvas& canvas, const Shape& shape, const Placement& placement);
void paintPicture(Canvas& canvas, const Picture& picture, const Placement& placement);
/// A whole texture over `box`.
void paintTexture(Canvas& canvas, const Texture& texture, Rect box, const Paint& paint, const Placement& placement);
/// Glyphs are drawn with an em of at most `largestEm` pixels, and magnified from there.
void paintText(Canvas& canvas, GlyphAtlas& atlas, float largestEm, const Text& text, const Placement& placement);

}  // namespace brambek
