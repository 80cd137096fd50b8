/*
 * Draws a text as one quad per inked glyph, with the glyph images taken from the atlas. A brush is
 * made for each call and settles once, in its constructor, which glyph size to ask for and how
 * texels map to pixels. Every pass over the layout then reuses these, first for the shadow, then
 * for the two emboss copies and last for the text itself, so that the copies lie beneath it.
 */
#include "engine/render/brushes.h"
#include "engine/render/quads.h"
#include "engine/text.h"
#include "engine/text/glyph_atlas.h"

namespace brambek {
namespace {

/// Above this em in pixels, a fraction of a pixel no longer shows as blur.
constexpr float largestCrispEm = 48;
/// A small text that is turned is drawn finer than it shows, to make up for the filtering.
constexpr float turnedOversampling = 1.5f;

/// Draws a text's glyphs, once for the text itself and once for each copy beneath it.
class TextBrush {
public:
    TextBrush(Canvas& canvas, GlyphAtlas& atlas, float largestEm, const Text& text, const Placement& placement)
        : canvas_(canvas), atlas_(atlas), text_(text), placement_(placement), box_(text.localBounds()) {
        const Transform& toPixels = placement.toPixels;
        const Vec2 em = scaleOf(toPixels) * text.style().size;
        const float longer = std::max(em.x, em.y);
        // Crisp glyphs are for upright text that is not mirrored, is at most 48 pixels to the em
        // and is stretched sideways to no more than twice its height. Everything else uses
        // scalable ones.
        crisp_ =
            isUpright(toPixels) && toPixels.a > 0 && toPixels.d > 0 && longer <= largestCrispEm && em.x <= 2 * em.y;
        // A turned text of 30 pixels to the em asks for 30 * 1.5 = 45, and one of 60 asks for 60,
        // in both cases no more than `largestEm`.
        size_ = crisp_ ? GlyphSize::crisp(em.y)
                       : GlyphSize::scalable(
                             std::min(longer * (longer <= largestCrispEm ? turnedOversampling : 1), largestEm));
        // With a text size of 20 and glyphs made at 40 to the em, a texel is half a unit.
        const Transform texelsToUnits{text.style().size / size_.em.x, 0, 0, text.style().size / size_.em.y};
        texelsToPixels_ = Transform{toPixels.a, toPixels.b, toPixels.c, toPixels.d} * texelsToUnits;
        // One texel row covers exactly one pixel row, even if the em the atlas gives differs a
        // little from the one asked for.
        if (crisp_) texelsToPixels_.d = 1;
        // Divides by the box's sides, so the box must not be empty; `paintText` returns early for
        // one that is.
        texelsToLocal_ = {texelsToUnits.a / box_.width(), texelsToUnits.d / box_.height()};
    }

    void paintCopy(Vec2 offset, Color color) const {
        // The text's own alpha counts too, so copies fade with it: a shadow of 0.5 under a fill of
        // 0.5 is drawn at 0.25.
        paint({.source = Source::glyph, .blend = text_.blendMode}, offset, color.withAlpha(color.a * text_.fill.a));
    }

    void paint(const Material& material, Vec2 offset, Color color) const {
        color = placement_.tinted(color);
        if (color.a <= 0) return;
        const Transform& toPixels = placement_.toPixels;
        // A copy keeps the same distance on every line, wherever the baseline is rounded to.
        const Vec2 shift = toPixels.apply(offset) - toPixels.apply(Vec2{});
        for (const PlacedGlyph& glyph : text_.layout().glyphs) {
            const GlyphAtlas::Entry& entry = atlas_.find(glyph.face, glyph.glyph, size_);
            if (entry.box.empty()) continue;
            Vec2 pen = toPixels.apply(Vec2{box_.left, box_.top} + glyph.at);
            // Only the baseline is rounded, before `shift` is added; x keeps its fraction, so the
            // spacing of the layout stays.
            if (crisp_) pen.y = snapped(pen.y);
            canvas_.add(material, quadOf(glyph, entry, pen + shift, color));
        }
    }

private:
    Quad quadOf(const PlacedGlyph& glyph, const GlyphAtlas::Entry& entry, Vec2 pen, Color color) const {
        // Both sets of corners come in the same order, so index i pairs a texel corner with its
        // place in the atlas.
        const Corners texels = cornersOf(entry.box);
        const Corners uv = cornersOf(entry.uv);
        const Vec2 local{glyph.at.x / box_.width(), glyph.at.y / box_.height()};
        const auto vertex = [&](std::size_t i) {
            return Vertex{.at = pen + texelsToPixels_.apply(texels[i]),
                          .uv = uv[i],
                          .local = local + Vec2{texels[i].x * texelsToLocal_.x, texels[i].y * texelsToLocal_.y},
                          .color = color};
        };
        return {vertex(0), vertex(1), vertex(2), vertex(3)};
    }

    Canvas& canvas_;
    GlyphAtlas& atlas_;
    // Held by reference, like the placement, so a brush must not outlive the call that made it.
    const Text& text_;
    const Placement& placement_;
    Rect box_;
    bool crisp_;
    GlyphSize size_;
    Transform texelsToPixels_;
    Vec2 texelsToLocal_;
};

}  // namespace

void paintText(Canvas& canvas, GlyphAtlas& atlas, float largestEm, const Text& text, const Placement& placement) {
    const Rect box = text.localBounds();
    // Ink may reach past the box, so the visibility test allows one em on each side: a 100 by 20
    // box at size 16 is tested as 132 by 52.
    const float overhang = text.style().size;
    const Rect inked{box.left - overhang, box.top - overhang, box.right + overhang, box.bottom + overhang};
    if (box.empty() || !canvas.reaches(placement.toPixels.apply(inked))) return;

    const TextBrush brush(canvas, atlas, largestEm, text, placement);
    if (text.shadow) brush.paintCopy(text.shadow->offset, text.shadow->color);
    if (text.emboss) {
        brush.paintCopy({-1, -1}, text.emboss->shadow);
        brush.paintCopy({1, 1}, text.emboss->highlight);
    }
    brush.paint(materialOf(text, Source::glyph), {}, text.fill);
}

}  // namespace brambek
