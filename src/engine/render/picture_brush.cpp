/*
 * Paints pictures, frames of sheets and whole textures as single quads on the canvas.
 * `paintPicture` works out which part of the texture goes where in the node, and `paintTexture`
 * takes all of it; both end in `paintPatch`. There the number of texels to a pixel decides the
 * filter, and upright patches shown at full or half size are moved onto whole pixels.
 */
#include "engine/picture.h"
#include "engine/pictures.h"
#include "engine/render/brushes.h"
#include "engine/render/quads.h"

namespace brambek {
namespace {

/// Texels to the pixel beyond which plain filtering begins to skip some.
constexpr float minifiedRatio = 2.05f;

/// A part of a texture, and where it goes in the node.
struct Patch {
    const Texture& texture;
    Rect uv;
    Rect box;
    Corners offsets{};
    const Texture* depthMap = nullptr;
    /// It may have neighbours that it must join without a seam.
    bool isTile = false;
};

/// Shown texel for pixel, a picture is moved onto the pixels, where it is sharp.
bool alignIfUnscaled(float& from, float& to, float texels) {
    // The difference may be negative, as in a mirrored picture. When the sizes differ, both ends
    // stay as they were.
    if (std::abs(std::abs(to - from) - texels) > 0.01f) return false;
    from = snapped(from);
    to = snapped(to);
    return true;
}

// Half of an odd side is no whole number of texels, and a part of a texture need not begin on an
// even one.
bool isEvenlyHalved(const Patch& patch) {
    return patch.uv == unitSquare && patch.texture.pixels.width % 2 == 0 && patch.texture.pixels.height % 2 == 0;
}

/// Filtering must not reach past the patch, into the next frame of a sheet.
std::array<float, 4> innerBox(Rect uv, PixelSize pixels, float inset) {
    // At most half the patch, so that a very narrow one shrinks to its middle line and its limits
    // never cross.
    const float x = std::min(inset / static_cast<float>(pixels.width), uv.width() / 2);
    const float y = std::min(inset / static_cast<float>(pixels.height), uv.height() / 2);
    return {uv.left + x, uv.top + y, uv.right - x, uv.bottom - y};
}

void paintPatch(Canvas& canvas, const Patch& patch, const Paint& paint, const Placement& placement) {
    constexpr float blurTaps = 3;
    const Vec2 scale = scaleOf(placement.toPixels);
    const Vec2 texels{patch.uv.width() * patch.texture.pixels.width, patch.uv.height() * patch.texture.pixels.height};
    const Vec2 pixels{std::abs(patch.box.width()) * scale.x, std::abs(patch.box.height()) * scale.y};
    if (!(pixels.x > 0 && pixels.y > 0)) return;
    // The less shrunk direction decides: 400 by 400 texels on 100 by 200 pixels give 4 and 2, so
    // 2, which is not yet minified.
    const float ratio = std::min(texels.x / pixels.x, texels.y / pixels.y);

    Material material = materialOf(paint, Source::picture);
    material.texture = &patch.texture;
    material.depthMap = patch.depthMap;
    const bool minified = ratio > minifiedRatio;
    if (minified) material.filter = Filter::mipmapped;
    if (material.effect == EffectKind::blur) {
        // From units of the node to shares of the texture: a blur of 10 in a box 200 wide that
        // shows half the texture's width becomes 0.025.
        material.params = {material.params[0] / patch.box.width() * patch.uv.width(),
                           material.params[1] / patch.box.height() * patch.uv.height(), blurTaps, blurTaps};
    }

    Corners corners = cornersOf(patch.box);
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = placement.toPixels.apply(corners[i] + patch.offsets[i]);
    const bool upright = isUpright(placement.toPixels) && patch.offsets == Corners{};
    if (upright) {
        const bool halved = ratio > 1.5f && isEvenlyHalved(patch);
        const Vec2 shown = halved ? texels / 2 : texels;
        // Both directions are tried before the test, so one can be aligned even if the other is
        // scaled. The filter changes only when both fit: 200 texels on 100 pixels count as 100
        // when halved.
        const bool across = alignIfUnscaled(corners[0].x, corners[2].x, shown.x);
        const bool down = alignIfUnscaled(corners[0].y, corners[2].y, shown.y);
        if (across && down && material.effect == EffectKind::none)
            material.filter = halved ? Filter::halved : Filter::exact;
    }
    material.smoothEdges = !upright && !patch.isTile;

    Quad quad = upright ? uprightQuad(corners[0], corners[2]) : freeQuad(corners, material.smoothEdges ? 1 : 0);
    // A shrunk pixel covers `ratio` texels, so its middle stays half of that from the edge: 2
    // texels at a ratio of 4.
    const auto limits = innerBox(patch.uv, patch.texture.pixels, minified ? ratio / 2 : 0.5f);
    const Color color = placement.tinted(paint.fill);
    for (Vertex& vertex : quad) {
        vertex.uv = pointOf(patch.uv, vertex.local);
        vertex.color = color;
        vertex.detail = limits;
    }
    canvas.add(material, quad);
}

Rect shareOf(Rect part, Vec2 whole) {
    return {part.left / whole.x, part.top / whole.y, part.right / whole.x, part.bottom / whole.y};
}

}  // namespace

void paintPicture(Canvas& canvas, const Picture& picture, const Placement& placement) {
    Patch patch{*picture.texture(), unitSquare, picture.localBounds(), picture.corners, picture.paint2.get()};
    const SheetFrame* frame = picture.sheetFrame();
    if (frame != nullptr && !patch.texture.isPlaceholder) {
        // The frame may lack the empty margins of its source. With 80 of 100 kept from 10 on, the
        // shares are 0.1 and 0.9, and a box from -50 to 50 shrinks to -40 to 40. A placeholder
        // skips this and fills the whole box.
        const Rect kept = shareOf(Rect::at(frame->sourceOffset, frame->area.size()), frame->sourceSize);
        const Vec2 from = pointOf(patch.box, {kept.left, kept.top});
        const Vec2 to = pointOf(patch.box, {kept.right, kept.bottom});
        patch.box = {from.x, from.y, to.x, to.y};
        // Measured against the sheet's own content size, not the texture's pixels, so the shares
        // do not depend on the resolution loaded.
        patch.uv = shareOf(frame->area, picture.sheet()->contentSize);
        patch.isTile = patch.offsets == Corners{};
    }
    paintPatch(canvas, patch, picture, placement);
}

void paintTexture(Canvas& canvas, const Texture& texture, Rect box, const Paint& paint, const Placement& placement) {
    paintPatch(canvas, {texture, unitSquare, box}, paint, placement);
}

}  // namespace brambek
