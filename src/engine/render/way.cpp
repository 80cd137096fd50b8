/*
 * Writes a way in two forms, a packed 64-bit key and a line of words, and reads the line back. The
 * name tables serve both directions: an enum's value is the index of its word. `parse` builds a
 * way from the words and then accepts it only if `text` gives the same line again, so `text` alone
 * decides what a valid line looks like. A change to the words or their order therefore makes older
 * lists unreadable.
 */
#include "engine/render/way.h"

#include <algorithm>
#include <bit>

#include "base/strings.h"

namespace brambek {
namespace {

// In all four tables a word's position must equal its enum value, since `named` and `nameOf` cast
// between the two.
constexpr std::array<std::string_view, 4> sourceNames{"solid", "shape", "picture", "glyph"};
constexpr std::array<std::string_view, 4> filterNames{"exact", "halved", "linear", "mipmapped"};
constexpr std::array<std::string_view, 4> blendNames{"normal", "add", "screen", "multiply"};
constexpr std::array<std::string_view, 16> effectNames{
    "none",      "hue",         "saturation",   "brightness",    "greyscale",      "linearWipe",         "radialWipe",
    "blur",      "inactive",    "premiumShine", "depthParallax", "depthParallax2", "goldGradientLiquid", "goldWave",
    "goldShine", "goldGradient"};
// Notices a table whose length no longer fits the enum, as long as `goldGradient` is the last
// kind. It can't notice a wrong order.
static_assert(effectNames.size() == static_cast<std::size_t>(EffectKind::goldGradient) + 1);

template <typename Enum, std::size_t count>
std::optional<Enum> named(const std::array<std::string_view, count>& names, std::string_view word) {
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

template <typename Enum, std::size_t count>
std::string_view nameOf(const std::array<std::string_view, count>& names, Enum value) {
    // `at` throws for a value beyond the table instead of reading past it.
    return names.at(static_cast<std::size_t>(value));
}

/// "p" for a side that is a power of two and "n" for one that is not, across and then down, and "m" with mipmaps.
std::string shapeText(TextureShape shape) {
    // The braces make a string of these two letters. A 256 by 100 texture with mipmaps gives
    // "pnm".
    std::string text{shape.powerOfTwoWide ? 'p' : 'n', shape.powerOfTwoHigh ? 'p' : 'n'};
    if (shape.mipmapped) text += 'm';
    return text;
}

std::optional<TextureShape> parseShape(std::string_view text) {
    if (text.size() < 2 || text.size() > 3 || (text.size() == 3 && text[2] != 'm')) return std::nullopt;
    const auto side = [](char letter) { return letter == 'p' || letter == 'n'; };
    if (!side(text[0]) || !side(text[1])) return std::nullopt;
    return TextureShape{text[0] == 'p', text[1] == 'p', text.size() == 3};
}

// Fills three bits, the lowest for the width: "pnm" becomes 1 + 0 + 4 = 5.
std::uint64_t bitsOf(TextureShape shape) {
    return std::uint64_t{shape.powerOfTwoWide} | std::uint64_t{shape.powerOfTwoHigh} << 1 |
           std::uint64_t{shape.mipmapped} << 2;
}

}  // namespace

TextureShape TextureShape::of(PixelSize pixels, bool mipmapped) {
    // `has_single_bit` takes unsigned types only, and gives false for 0.
    return {std::has_single_bit(static_cast<unsigned>(pixels.width)),
            std::has_single_bit(static_cast<unsigned>(pixels.height)), mipmapped};
}

std::uint64_t Way::key() const {
    // From the lowest bit up: effect 5 bits, source 2, smooth edges 1, filter 2, blend 2, screen
    // 1, stencil count 3, picture 3, depth map 3. A value that outgrows its bits would run into
    // its neighbour, so effects must stay below 32 and the stencil count below 8. The picture and
    // depth map count whatever the source and effect are, so they must keep their defaults where
    // unused if equal drawings are to share a key.
    std::uint64_t key = static_cast<std::uint64_t>(effect) | std::uint64_t{static_cast<std::uint8_t>(source)} << 5 |
                        std::uint64_t{smoothEdges} << 7 | std::uint64_t{static_cast<std::uint8_t>(filter)} << 8 |
                        std::uint64_t{static_cast<std::uint8_t>(blend)} << 10 | std::uint64_t{toScreen} << 12 |
                        static_cast<std::uint64_t>(stencilCount) << 13 | bitsOf(picture) << 16 | bitsOf(depthMap) << 19;
    for (int i = 0; i < stencilCount; ++i) {
        const StencilWay& stencil = stencils[i];
        // Each stencil takes four bits, so the first starts at bit 22 and the second at bit 26.
        key |= (bitsOf(stencil.shape) | std::uint64_t{stencil.minified} << 3) << (22 + 4 * i);
    }
    return key;
}

std::string Way::text() const {
    std::string text = fmt::format("{} {} {} {} {}", toScreen ? "screen" : "snapshot", nameOf(sourceNames, source),
                                   nameOf(filterNames, filter), nameOf(blendNames, blend), nameOf(effectNames, effect));
    if (smoothEdges) text += " smooth";
    // The shapes are named only where they matter, so a line with "depth:" but the effect "none"
    // fails the comparison in `parse`.
    if (source == Source::picture) text += " picture:" + shapeText(picture);
    if (effect != EffectKind::none) text += " depth:" + shapeText(depthMap);
    for (int i = 0; i < stencilCount; ++i) {
        text +=
            fmt::format(" stencil:{}:{}", stencils[i].minified ? "mipmapped" : "linear", shapeText(stencils[i].shape));
    }
    return text;
}

std::optional<Way> Way::parse(std::string_view line) {
    const std::vector<std::string> words = splitWords(line);
    if (words.size() < 5 || (words[0] != "screen" && words[0] != "snapshot")) return std::nullopt;
    const auto source = named<Source>(sourceNames, words[1]);
    const auto filter = named<Filter>(filterNames, words[2]);
    const auto blend = named<Blend>(blendNames, words[3]);
    const auto effect = named<EffectKind>(effectNames, words[4]);
    if (!source || !filter || !blend || !effect) return std::nullopt;

    Way way{.source = *source, .filter = *filter, .blend = *blend, .effect = *effect, .toScreen = words[0] == "screen"};
    for (std::size_t i = 5; i < words.size(); ++i) {
        const std::vector<std::string> parts = split(words[i], ":");
        // Gives nothing for "smooth", whose branch doesn't ask for a shape; the other branches do.
        const auto shape = parseShape(parts.back());
        if (parts.size() == 1 && parts[0] == "smooth") {
            way.smoothEdges = true;
        } else if (parts.size() == 2 && shape && parts[0] == "picture") {
            way.picture = *shape;
        } else if (parts.size() == 2 && shape && parts[0] == "depth") {
            way.depthMap = *shape;
        } else if (parts.size() == 3 && shape && parts[0] == "stencil" && way.stencilCount < Scissor::maxStencils) {
            // Any middle word other than "mipmapped" counts as linear here; the comparison below
            // then turns away all but "linear".
            way.stencils[way.stencilCount++] = {*shape, parts[1] == "mipmapped"};
        } else {
            return std::nullopt;
        }
    }
    // A way has one text, so that a list says what it would say when written anew.
    if (way.text() != join(words, " ")) return std::nullopt;
    return way;
}

}  // namespace brambek
