/*
 * Walks the display tree of a stage and turns it into a list of passes, one onto the surface and
 * others into the textures of snapshots. `paintNode` carries placement and clip down the tree, and
 * `paintContent` hands each node to what paints its kind. A snapshot is shown as one texture;
 * where its recipe differs from the one last drawn, it also joins `stale_`, and `paintPasses` then
 * paints its children into that texture. The pass that shows a texture thus comes before those
 * that fill it.
 */
#include "engine/render/painter.h"

#include "engine/container.h"
#include "engine/picture.h"
#include "engine/render/quads.h"
#include "engine/render/viewport.h"
#include "engine/shape.h"
#include "engine/stage.h"
#include "engine/text.h"

namespace brambek {
namespace {

constexpr float largestGlyphEm = 512;
constexpr float smallestGlyphLimit = 32;
constexpr float largestSnapshotSide = 4096;
constexpr float largestSnapshotZoom = 2;

Rect areaOf(PixelSize size) {
    return Rect::at({}, {size.width, size.height});
}

// A new size makes a new texture object instead of changing the old one, which lives on for
// whoever still shares it.
void provideTarget(std::shared_ptr<Texture>& texture, PixelSize pixels) {
    if (texture && texture->pixels == pixels) return;
    texture = std::make_shared<Texture>();
    texture->pixels = pixels;
}

}  // namespace

struct Painter::SnapshotImage {
    /// Everything that a drawing depends on.
    struct Recipe {
        // Compared by address. Holding a share keeps that address from being reused by a later
        // painter while this recipe exists.
        std::shared_ptr<const int> painter;
        std::uint32_t revision = 0;
        Vec2 size;
        Vec2 blur;
        float viewScale = 0;

        bool operator==(const Recipe&) const = default;
    };

    static SnapshotImage& of(const Snapshot& snapshot) {
        if (!snapshot.rendered) snapshot.rendered = std::make_shared<SnapshotImage>();
        return *static_cast<SnapshotImage*>(snapshot.rendered.get());
    }

    Recipe wanted;
    Recipe drawn;
    std::shared_ptr<Texture> texture;
    /// Holds the picture between the two directions of a blur.
    std::shared_ptr<Texture> halfBlurred;
};

Painter::Painter(Stage& stage) : stage_(stage), atlas_(stage.fonts), largestEm_(largestGlyphEm) {}

const DrawList& Painter::paint(PixelSize surface) {
    // The first repaint keeps the limit at 512 and only gains the room of older glyphs; the next
    // ones try 256, 128, 64 and 32. The limit reached stays for later frames, until another
    // overflow starts again from 512.
    paintPasses(surface);
    // A full atlas is mostly glyphs of earlier frames. Should this frame alone fill it, large glyphs get coarser.
    for (float limit = largestGlyphEm; atlas_.overflowed() && limit >= smallestGlyphLimit; limit /= 2) {
        largestEm_ = limit;
        atlas_.clear();
        paintPasses(surface);
    }
    // Marked as drawn only once the list is final. Were it done while painting, a repaint after an
    // overflow would take these snapshots for up to date and leave their passes out.
    for (const Snapshot* snapshot : stale_) SnapshotImage::of(*snapshot).drawn = SnapshotImage::of(*snapshot).wanted;
    return canvas_.list();
}

void Painter::paintPasses(PixelSize surface) {
    const Viewport viewport = Viewport::fit(stage_.size(), surface);
    viewScale_ = viewport.scale;
    stale_.clear();
    canvas_.reset(static_cast<float>(stage_.now() / 1000));
    canvas_.beginPass(nullptr, surface, viewport.area);
    paintNode(stage_.root(), {viewport.toPixels()});
    // Snapshots within snapshots join the list while it is walked.
    for (std::size_t i = 0; i < stale_.size(); ++i) paintSnapshotPasses(*stale_[i]);
}

void Painter::paintNode(const Node& node, const Placement& inherited) {
    // Written as `!(alpha > 0)` so that a NaN alpha is left out too.
    if (!node.isVisible || !(node.alpha > 0) || node.xScale == 0 || node.yScale == 0) return;
    const Placement placement{inherited.toPixels * node.localTransform(), inherited.alpha * std::min(node.alpha, 1.0f)};
    const Transform& t = placement.toPixels;
    // One infinite or NaN part is enough to make the sum not finite, so a single test covers all
    // six.
    if (!std::isfinite(t.a + t.b + t.c + t.d + t.tx + t.ty)) return;

    const Canvas::ClipId outer = canvas_.clip();
    const auto& mask = node.mask;
    if (!mask || canvas_.clipTo(t, Rect::at(mask->at - mask->size / 2, mask->size), mask->texture.get())) {
        paintContent(node, placement);
    }
    // Undoes the mask's clip and also the one that a container sets in `paintContent`, whichever
    // way that returned.
    canvas_.restoreClip(outer);
}

void Painter::paintContent(const Node& node, const Placement& placement) {
    switch (node.kind()) {
        case NodeKind::container:
            if (!canvas_.clipTo(placement.toPixels, node.localBounds())) return;
            [[fallthrough]];
        case NodeKind::group: return paintChildren(static_cast<const Group&>(node), placement);
        case NodeKind::snapshot: return paintSnapshot(static_cast<const Snapshot&>(node), placement);
        case NodeKind::shape: return paintShape(canvas_, static_cast<const Shape&>(node), placement);
        case NodeKind::picture: return paintPicture(canvas_, static_cast<const Picture&>(node), placement);
        case NodeKind::text: return paintText(canvas_, atlas_, largestEm_, static_cast<const Text&>(node), placement);
    }
}

void Painter::paintChildren(const Group& group, const Placement& placement) {
    for (const auto& child : group.children()) paintNode(*child, placement);
}

void Painter::paintSnapshot(const Snapshot& snapshot, const Placement& placement) {
    const Rect box = snapshot.localBounds();
    // A snapshot out of reach keeps its old recipes, so its changes are drawn once it comes into
    // reach.
    if (box.empty() || !canvas_.reaches(placement.toPixels.apply(box))) return;

    // A blur is done once, into the texture, and not again with every frame.
    Paint paint = snapshot;
    const bool blurred = paint.effect.kind == EffectKind::blur;
    const Vec2 blur = blurred ? Vec2{paint.effect.params[0], paint.effect.params[1]} : Vec2{};
    if (blurred) paint.effect = {};

    SnapshotImage& image = SnapshotImage::of(snapshot);
    image.wanted = {identity_, snapshot.revision(), box.size(), blur, viewScale_};
    // A new image has a null painter in `drawn`, so it differs here and gets its texture before it
    // is used below.
    if (image.wanted != image.drawn) {
        // Between one and two times the view's scale: with a view scale of 1.5, a snapshot shown
        // at 4 is drawn at 3, and 100 units take 300 pixels. This scale is not in the recipe, so
        // zooming alone redraws nothing.
        const float scale = std::clamp(scaleOf(placement.toPixels).y, viewScale_, viewScale_ * largestSnapshotZoom);
        const auto side = [&](float units) {
            return static_cast<int>(std::clamp(std::round(units * scale), 1.0f, largestSnapshotSide));
        };
        provideTarget(image.texture, {side(box.width()), side(box.height())});
        stale_.push_back(&snapshot);
    }
    paintTexture(canvas_, *image.texture, box, paint, placement);
}

void Painter::paintSnapshotPasses(const Snapshot& snapshot) {
    SnapshotImage& image = SnapshotImage::of(snapshot);
    const PixelSize pixels = image.texture->pixels;
    const Rect box = snapshot.localBounds();
    // The passes are added in the reverse of the order they depend on: the children go into
    // `texture`, that is blurred across into `halfBlurred`, and that is blurred down, back into
    // `texture`.
    if (const Vec2 blur = image.wanted.blur; blur != Vec2{}) {
        provideTarget(image.halfBlurred, pixels);
        paintBlurPass(*image.halfBlurred, *image.texture, {0, blur.y / box.height()});
        paintBlurPass(*image.texture, *image.halfBlurred, {blur.x / box.width(), 0});
    }
    // Taken from the texture's real sides, which were rounded and limited, so that the box fills
    // it exactly, with its left top corner at zero.
    const Vec2 scale{pixels.width / box.width(), pixels.height / box.height()};
    canvas_.beginPass(image.texture.get(), pixels, areaOf(pixels));
    paintChildren(snapshot, {{scale.x, 0, 0, scale.y, -box.left * scale.x, -box.top * scale.y}});
}

void Painter::paintBlurPass(const Texture& from, const Texture& to, Vec2 reach) {
    constexpr float mostTaps = 24;
    // The reach is a share of the texture's side. A blur of 10 units in a box 200 wide is 0.05,
    // which on 400 pixels gives 20 taps; the direction without reach gets none.
    const auto taps = [&](float share, int side) { return std::min(std::ceil(std::abs(share) * side), mostTaps); };
    const Material material{
        .source = Source::picture,
        .effect = EffectKind::blur,
        .params = {reach.x, reach.y, taps(reach.x, from.pixels.width), taps(reach.y, from.pixels.height)},
        .texture = &from};
    Quad quad = uprightQuad({}, areaOf(to.pixels).size());
    for (Vertex& vertex : quad) {
        vertex.uv = vertex.local;
        vertex.detail = {0, 0, 1, 1};
    }
    canvas_.beginPass(&to, to.pixels, areaOf(to.pixels));
    canvas_.add(material, quad);
}

}  // namespace brambek
