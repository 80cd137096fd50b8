/// The textures that GL holds: uploaded when first drawn, and deleted a little after the game has let go of them.
/// Pictures are decoded ahead, as they are loaded; until one is decoded and uploaded whole, it is not ready.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/way.h"

namespace brambek {

class GlyphAtlas;
class Pictures;

class GlTextures {
public:
    explicit GlTextures(Pictures& pictures);
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// No texture counts as plain white.
    void bind(int unit, const Texture* texture, Filter filter = Filter::linear);
    void bindGlyphs(int unit);
    void uploadGlyphs(GlyphAtlas& atlas);
    /// The name of a texture that is about to be drawn into.
    unsigned target(const Texture& texture);
    /// Uploads what the frame draws and GL does not hold yet, of what has been decoded ahead, within a budget.
    /// What the screen shows may follow a frame or two later; what a snapshot shows, and with `complete` all of it,
    /// is there at once. A picture that was not decoded ahead is decoded here, side by side with the others like it.
    /// False when the screen should not be shown yet: a picture that is not ready would be missed there.
    bool prepare(const DrawList& list, bool complete);
    /// Whether the last `prepare` had pictures to bring in, whose upload or decoding may have taken its frame's time.
    bool broughtPictures() const { return !wanted_.empty(); }
    /// The paths of those pictures.
    std::vector<std::string> broughtPaths() const;
    /// Whether a texture can be drawn in this frame. No texture is always ready.
    bool isReady(const Texture* texture) const;
    /// Whether all that a batch draws from is ready.
    bool isReady(const DrawList& list, const Batch& batch) const;
    /// Whether every texture of the frame is ready.
    bool allReady() const { return unready_.empty(); }
    /// Whether a picture has turned out to be damaged, and so become a placeholder, since this was last asked.
    bool takeFoundDamaged() { return std::exchange(foundDamaged_, false); }

    /// As the driver will see it when it is bound with `filter`. No texture is the white one.
    TextureShape shapeOf(const Texture* texture, Filter filter) const;
    /// Binds a small texture of that shape, for readying a way of drawing.
    void bindShape(int unit, TextureShape shape, Filter filter);
    /// Uploads what has been decoded ahead of these, within `bytes`, and with `decode` decodes here those that were
    /// not. False while some are not uploaded.
    bool bringAhead(std::span<const std::shared_ptr<Texture>> textures, std::size_t bytes, bool decode);

    /// To be called once a frame.
    void releaseUnused();

private:
    struct Resident {
        std::shared_ptr<const Texture> texture;
        unsigned name = 0;
        PixelSize size;
        /// Whether its mipmaps are those of its picture; a snapshot's go stale when it is drawn anew.
        bool hasMipmaps = false;
        /// Whether GL holds more than its first level, be they stale.
        bool hasLevels = false;
        int framesUnused = 0;
        /// What is still to go up, from `rowsUploaded` on; drawn only once it is all there.
        std::optional<Bitmap> rest;
        int rowsUploaded = 0;
    };

    Resident& resident(const Texture& texture);
    bool isSeen(const DrawList& list, const Batch& batch) const;
    /// Ready to upload: premultiplied and within GL's largest side. Safe on any thread.
    std::optional<Bitmap> uploadable(const Texture& texture) const;
    Resident& upload(const Texture& texture, std::optional<Bitmap> bitmap);
    /// Puts it in line for `uploadWithin`.
    void queueUpload(const Texture& texture, std::optional<Bitmap> bitmap);
    /// Uploads from the line, in bands of rows, until `bytes` have gone up.
    void uploadWithin(std::size_t bytes);
    void decodeSideBySide(std::span<const Texture* const> textures);
    Resident& add(const Texture& texture, unsigned name, PixelSize size);
    /// The small texture of that shape, made when first asked for; the start makes the mipmapped ones.
    unsigned shapeTexture(TextureShape shape);

    Pictures& pictures_;
    std::unordered_map<const Texture*, Resident> residents_;
    /// Of the frame being prepared; kept to spare allocations.
    std::vector<std::pair<const Texture*, bool>> wanted_;
    std::vector<const Texture*> undecoded_;
    std::vector<const Texture*> unready_;
    /// The textures of `residents_` with rows still to upload, first come first.
    std::vector<const Texture*> uploading_;
    /// How many frames each picture that is not ready has been wanted for.
    std::vector<std::pair<const Texture*, int>> late_;
    std::vector<std::pair<const Texture*, int>> stillLate_;
    unsigned white_ = 0;
    unsigned glyphs_ = 0;
    /// One for each `Filter`.
    std::array<unsigned, 4> samplers_;
    /// The textures that `bindShape` binds, by shape.
    std::array<unsigned, 8> shapes_{};
    int largestSide_ = 0;
    bool foundDamaged_ = false;
};

/// A new RGBA texture, left bound. Without `pixels` its content is undefined.
unsigned makeGlTexture(PixelSize size, const Pixel* pixels = nullptr);

}  // namespace brambek
