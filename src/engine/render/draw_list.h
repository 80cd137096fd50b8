/// One frame as plain data: quads in pixels, in batches that share their drawing state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/paint.h"
#include "platform/bitmap.h"

namespace brambek {

struct Texture;

struct Vertex {
    Vec2 at;
    /// Other than 1 only in a quad that is seen in perspective.
    float w = 1;
    Vec2 uv;
    /// From 0 to 1 across the node.
    Vec2 local;
    Color color;
    /// For a picture, the box that `uv` is held within. For a shape: width, height, corner radius, half the stroke.
    std::array<float, 4> detail{};
};

/// Top left, bottom left, bottom right, top right.
using Quad = std::array<Vertex, 4>;

enum class Source : std::uint8_t { solid, shape, picture, glyph };

enum class Filter : std::uint8_t {
    exact,   ///< One texel falls on each pixel; a software renderer is much faster for knowing it.
    halved,  ///< Likewise, for the texture at half its size.
    linear,
    mipmapped,  ///< Drawn at less than half its size, where plain filtering would sparkle.
};

struct Material {
    Source source = Source::solid;
    /// The quad reaches a pixel past the picture, whose edge the shader softens.
    bool smoothEdges = false;
    Filter filter = Filter::linear;
    Blend blend = Blend::normal;
    EffectKind effect = EffectKind::none;
    std::array<float, 4> params{};
    const Texture* texture = nullptr;
    const Texture* depthMap = nullptr;

    bool operator==(const Material&) const = default;
};

/// A mask picture, or without one the box of a clip that does not stand upright.
struct Stencil {
    /// From pixels to the unit square.
    Transform toUnit;
    Vec2 pixelSize;
    const Texture* texture = nullptr;
};

struct Scissor {
    /// Stencils nested deeper than this clip to their upright bounds only.
    static constexpr int maxStencils = 4;

    /// In whole pixels.
    Rect box;
    int stencilCount = 0;
    std::array<Stencil, maxStencils> stencils{};
};

struct Batch {
    Material material;
    std::uint32_t clip = 0;
    std::uint32_t firstQuad = 0;
    std::uint32_t quadCount = 0;
};

struct Pass {
    /// Null for the screen.
    const Texture* target = nullptr;
    PixelSize size;
    std::uint32_t firstBatch = 0;
    std::uint32_t batchCount = 0;
};

struct DrawList {
    std::vector<Quad> quads;
    std::vector<Scissor> clips;
    std::vector<Batch> batches;
    /// To be run from the last to the first: a pass comes before those that draw the textures it reads.
    std::vector<Pass> passes;
    /// The running time that effects see.
    float seconds = 0;
};

}  // namespace brambek
