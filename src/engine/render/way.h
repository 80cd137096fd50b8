/// A way of drawing: what a graphics driver prepares apart, on its first use, and keeps for the run. The software
/// renderer spends tens of milliseconds on each while its shader cache is empty, so the start readies those that the
/// game's screens use, from a list that ships with the content.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"

namespace brambek {

/// What a driver tells textures apart by when it prepares the code that reads them.
struct TextureShape {
    bool powerOfTwoWide = false;
    bool powerOfTwoHigh = false;
    bool mipmapped = false;

    static TextureShape of(PixelSize pixels, bool mipmapped);
    bool operator==(const TextureShape&) const = default;
};

struct Way {
    struct StencilWay {
        TextureShape shape;
        /// Read with mipmaps, being much larger than what it covers.
        bool minified = false;
        bool operator==(const StencilWay&) const = default;
    };

    Source source = Source::solid;
    bool smoothEdges = false;
    Filter filter = Filter::linear;
    Blend blend = Blend::normal;
    EffectKind effect = EffectKind::none;
    /// In the pass that makes the screen, rather than in one that draws into a snapshot.
    bool toScreen = true;
    /// Of the picture, for `Source::picture` only.
    TextureShape picture;
    /// With an effect only.
    TextureShape depthMap;
    int stencilCount = 0;
    std::array<StencilWay, Scissor::maxStencils> stencils{};

    /// Tells ways apart; the same for the same way.
    std::uint64_t key() const;
    /// One line, such as "screen picture exact normal none picture:nn".
    std::string text() const;
    /// Nothing where the line is not one that `text` makes.
    static std::optional<Way> parse(std::string_view line);

    bool operator==(const Way&) const = default;
};

}  // namespace brambek
