/// The textures that GL holds: uploaded when first drawn, and deleted a little after the game has let go of them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace brambek {

class GlyphAtlas;
class Pictures;

class GlTextures {
public:
    explicit GlTextures(const Pictures& pictures);
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// No texture counts as plain white.
    void bind(int unit, const Texture* texture, Filter filter = Filter::linear);
    void bindGlyphs(int unit);
    void uploadGlyphs(GlyphAtlas& atlas);
    /// The name of a texture that is about to be drawn into.
    unsigned target(const Texture& texture);
    /// Decodes the pictures that the frame draws and GL does not hold yet, several at once. A screen that opens
    /// shows dozens, which one after the other would cost several frames.
    void prepare(const DrawList& list);

    /// To be called once a frame.
    void releaseUnused();

private:
    struct Resident {
        std::shared_ptr<const Texture> texture;
        unsigned name = 0;
        bool hasMipmaps = false;
        int framesUnused = 0;
    };

    Resident& resident(const Texture& texture);
    /// Ready to upload: premultiplied and within GL's largest side. Safe on any thread.
    std::optional<Bitmap> uploadable(const Texture& texture) const;
    Resident& upload(const Texture& texture, std::optional<Bitmap> bitmap);
    Resident& add(const Texture& texture, unsigned name);
    static void makeFirstMipmaps();

    const Pictures& pictures_;
    std::unordered_map<const Texture*, Resident> residents_;
    unsigned white_ = 0;
    unsigned glyphs_ = 0;
    /// One for each `Filter`.
    std::array<unsigned, 4> samplers_;
    int largestSide_ = 0;
};

/// A new RGBA texture, left bound. Without `pixels` its content is undefined.
unsigned makeGlTexture(PixelSize size, const Pixel* pixels = nullptr);

}  // namespace brambek
