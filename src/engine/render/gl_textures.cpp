#include "engine/render/gl_textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <span>
#include <thread>
#include <vector>

#include "engine/pictures.h"
#include "engine/text/glyph_atlas.h"

namespace brambek {
namespace {

/// Screens often drop a picture and make it again at once; this spares decoding it twice.
constexpr int framesKeptUnused = 300;
/// Decoding runs at the speed of memory well before this.
constexpr std::size_t maxDecodingThreads = 8;
/// Of pictures decoded ahead, about a picture of the whole screen goes up in a frame, in bands of rows.
constexpr std::size_t uploadBytesPerFrame = std::size_t{4} << 20;
/// A window fades in over twelve frames. A picture that it has waited for this long is decoded, or waited for, then.
constexpr int mostFramesLate = 6;
/// Fainter than this, a picture that is not there yet is not missed; else the screen waits for it.
constexpr float faintestSeen = 0.25f;

GLuint makeSampler(Filter filter) {
    constexpr std::array<GLint, 4> minification{GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR,
                                                GL_LINEAR_MIPMAP_LINEAR};
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minification[static_cast<std::size_t>(filter)]);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter < Filter::linear ? GL_NEAREST : GL_LINEAR);
    if (filter == Filter::halved) {
        glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, 1);
        glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, 1);
    }
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

bool needsMipmaps(Filter filter) {
    return filter == Filter::halved || filter == Filter::mipmapped;
}

bool isTarget(const Texture& texture) {
    return texture.file.empty() && !texture.isPlaceholder;
}

/// Premultiplied, so that filtering does not draw the colour of clear pixels into the edges, and within GL's largest
/// side. Safe on any thread.
std::optional<Bitmap> decodedForUpload(const Pictures& pictures, const Texture& texture, int largestSide) {
    auto bitmap = pictures.decode(texture);
    if (!bitmap) return std::nullopt;
    premultiply(*bitmap);
    while (std::max(bitmap->width, bitmap->height) > largestSide) bitmap = halved(*bitmap);
    return bitmap;
}

}  // namespace

unsigned makeGlTexture(PixelSize size, const Pixel* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

GlTextures::GlTextures(Pictures& pictures)
    : pictures_(pictures),
      samplers_{makeSampler(Filter::exact), makeSampler(Filter::halved), makeSampler(Filter::linear),
                makeSampler(Filter::mipmapped)} {
    constexpr Pixel white{255, 255, 255, 255};
    white_ = makeGlTexture({1, 1}, &white);
    // A driver may make its first mipmaps with a program of its own, which the software renderer compiles in a tenth
    // of a second: better spent at the start than when a screen opens. It compiles one for sides that are powers of
    // two and another for the rest.
    for (const bool powerOfTwo : {true, false}) shapeTexture({powerOfTwo, powerOfTwo, true});
    glGenTextures(1, &glyphs_);
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::side, GlyphAtlas::side);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
    pictures_.holdDecodingAhead([&pictures, largestSide = largestSide_](const Texture& texture) {
        return decodedForUpload(pictures, texture, largestSide);
    });
}

GlTextures::~GlTextures() {
    pictures_.releaseDecodingAhead();
    for (const auto& entry : residents_) glDeleteTextures(1, &entry.second.name);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &glyphs_);
    glDeleteTextures(static_cast<GLsizei>(shapes_.size()), shapes_.data());
    glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
}

void GlTextures::bind(int unit, const Texture* texture, Filter filter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, samplers_[static_cast<std::size_t>(filter)]);
    if (texture == nullptr) return glBindTexture(GL_TEXTURE_2D, white_);
    Resident& held = resident(*texture);
    glBindTexture(GL_TEXTURE_2D, held.name);
    if (needsMipmaps(filter) && !std::exchange(held.hasMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        held.hasLevels = true;
    }
}

TextureShape GlTextures::shapeOf(const Texture* texture, Filter filter) const {
    if (texture == nullptr) return TextureShape::of({1, 1}, false);
    const auto held = residents_.find(texture);
    const bool levels = needsMipmaps(filter) || (held != residents_.end() && held->second.hasLevels);
    return TextureShape::of(held != residents_.end() ? held->second.size : texture->pixels, levels);
}

unsigned GlTextures::shapeTexture(TextureShape shape) {
    unsigned& name = shapes_[shape.powerOfTwoWide | shape.powerOfTwoHigh << 1 | shape.mipmapped << 2];
    if (name == 0) {
        // The sides that are not a power of two are one short of it.
        constexpr int side = 16;
        const PixelSize size{side - !shape.powerOfTwoWide, side - !shape.powerOfTwoHigh};
        const std::vector<Pixel> grey(static_cast<std::size_t>(side * side), Pixel{128, 128, 128, 255});
        name = makeGlTexture(size, grey.data());
        if (shape.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    }
    return name;
}

void GlTextures::bindShape(int unit, TextureShape shape, Filter filter) {
    // First, since making one binds it to the active unit, which may hold what an earlier unit was given.
    glActiveTexture(GL_TEXTURE0 + unit);
    const unsigned name = shapeTexture(shape);
    glBindSampler(unit, samplers_[static_cast<std::size_t>(filter)]);
    glBindTexture(GL_TEXTURE_2D, name);
}

bool GlTextures::bringAhead(std::span<const std::shared_ptr<Texture>> textures, std::size_t bytes, bool decode) {
    bool all = true;
    for (const std::shared_ptr<Texture>& texture : textures) {
        if (isTarget(*texture) || residents_.contains(texture.get())) continue;
        auto taken = pictures_.takeDecoded(*texture, false);
        using enum DecodingAhead::Taken::Kind;
        if (taken.kind == ready) queueUpload(*texture, std::move(taken.bitmap));
        if (taken.kind == absent && decode) upload(*texture, uploadable(*texture));
        all = all && taken.kind != inFlight && (taken.kind != absent || decode);
    }
    uploadWithin(bytes);
    return all && uploading_.empty();
}

void GlTextures::bindGlyphs(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, samplers_[static_cast<std::size_t>(Filter::linear)]);
    glBindTexture(GL_TEXTURE_2D, glyphs_);
}

void GlTextures::uploadGlyphs(GlyphAtlas& atlas) {
    const auto [first, end] = atlas.takeChangedRows();
    if (first >= end) return;
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::side, end - first, GL_RED, GL_UNSIGNED_BYTE,
                    &atlas.coverage()[static_cast<std::size_t>(first) * GlyphAtlas::side]);
}

unsigned GlTextures::target(const Texture& texture) {
    Resident& held = resident(texture);
    held.hasMipmaps = false;
    return held.name;
}

bool GlTextures::prepare(const DrawList& list, bool complete) {
    wanted_.clear();
    const auto want = [&](const Texture* texture, bool needed) {
        if (texture == nullptr || isTarget(*texture) || isReady(texture)) return;
        const auto known = std::ranges::find(wanted_, texture, &std::pair<const Texture*, bool>::first);
        if (known == wanted_.end()) {
            wanted_.emplace_back(texture, needed);
        } else {
            known->second = known->second || needed;
        }
    };
    for (const Pass& pass : list.passes) {
        // A snapshot is drawn once, so it must not miss a picture.
        const bool needed = complete || pass.target != nullptr;
        for (const Batch& batch : std::span(list.batches).subspan(pass.firstBatch, pass.batchCount)) {
            if (batch.material.source == Source::picture) want(batch.material.texture, needed);
            want(batch.material.depthMap, needed);
            const Scissor& clip = list.clips[batch.clip];
            for (const Stencil& stencil : std::span(clip.stencils).first(clip.stencilCount))
                want(stencil.texture, needed);
        }
    }
    unready_.clear();
    if (wanted_.empty()) return true;

    undecoded_.clear();
    stillLate_.clear();
    bool finish = false;
    // Pictures that are late are caught up with a budget's worth at a time: those that have not begun are taken back
    // and decoded here, side by side, and those that have begun are waited for. So no frame pays for all of them.
    std::size_t lateBytes = 0;
    for (const auto& [texture, needed] : wanted_) {
        finish = finish || needed;
        if (residents_.contains(texture)) continue;
        const auto late = std::ranges::find(late_, texture, &std::pair<const Texture*, int>::first);
        const int frames = late != late_.end() ? late->second + 1 : 1;
        auto taken = pictures_.takeDecoded(*texture, needed);
        using enum DecodingAhead::Taken::Kind;
        if (taken.kind == inFlight && frames > mostFramesLate && lateBytes < uploadBytesPerFrame) {
            lateBytes += sizeof(Pixel) * texture->pixels.width * texture->pixels.height;
            if (pictures_.takeBackDecoding(*texture)) {
                taken.kind = absent;
            } else {
                taken = pictures_.takeDecoded(*texture, true);
            }
        }
        if (taken.kind == ready) queueUpload(*texture, std::move(taken.bitmap));
        if (taken.kind == inFlight) stillLate_.emplace_back(texture, frames);
        if (taken.kind == absent) undecoded_.push_back(texture);
    }
    std::swap(late_, stillLate_);
    decodeSideBySide(undecoded_);
    uploadWithin(finish ? std::numeric_limits<std::size_t>::max() : uploadBytesPerFrame);

    for (const auto& entry : wanted_) {
        if (!isReady(entry.first)) unready_.push_back(entry.first);
    }
    return !std::ranges::any_of(list.batches, [&](const Batch& batch) { return isSeen(list, batch); });
}

std::vector<std::string> GlTextures::broughtPaths() const {
    std::vector<std::string> paths;
    for (const auto& entry : wanted_) paths.push_back(entry.first->path);
    return paths;
}

bool GlTextures::isReady(const Texture* texture) const {
    if (texture == nullptr || isTarget(*texture)) return true;
    const auto held = residents_.find(texture);
    return held != residents_.end() && !held->second.rest;
}

bool GlTextures::isReady(const DrawList& list, const Batch& batch) const {
    if (allReady()) return true;
    const bool picture = batch.material.source == Source::picture;
    if ((picture && !isReady(batch.material.texture)) || !isReady(batch.material.depthMap)) return false;
    const Scissor& clip = list.clips[batch.clip];
    return std::ranges::all_of(std::span(clip.stencils).first(clip.stencilCount),
                               [&](const Stencil& stencil) { return isReady(stencil.texture); });
}

/// A batch that would be missed: it waits for a picture, and is not so faint that nobody would see it go.
bool GlTextures::isSeen(const DrawList& list, const Batch& batch) const {
    if (isReady(list, batch)) return false;
    const auto quads = std::span(list.quads).subspan(batch.firstQuad, batch.quadCount);
    return std::ranges::any_of(quads, [](const Quad& quad) { return quad[0].color.a >= faintestSeen; });
}

void GlTextures::decodeSideBySide(std::span<const Texture* const> textures) {
    if (textures.empty()) return;
    if (textures.size() == 1) {
        upload(*textures[0], uploadable(*textures[0]));
        return;
    }
    std::vector<const Texture*> wanted(textures.begin(), textures.end());
    // The largest first, so that the small ones fill in around them.
    std::ranges::sort(wanted, std::greater{},
                      [](const Texture* texture) { return texture->pixels.width * texture->pixels.height; });

    std::vector<std::optional<Bitmap>> bitmaps(wanted.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < wanted.size(); i = next++) bitmaps[i] = uploadable(*wanted[i]);
    };
    {
        const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
        std::vector<std::jthread> helpers(std::min({wanted.size(), cores, maxDecodingThreads}) - 1);
        for (std::jthread& helper : helpers)
            helper = std::jthread([&] {
                work();
                endDecodingThread();
            });
        work();
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) upload(*wanted[i], std::move(bitmaps[i]));
}

void GlTextures::queueUpload(const Texture& texture, std::optional<Bitmap> bitmap) {
    if (!bitmap) {
        upload(texture, std::nullopt);
        return;
    }
    const PixelSize size{bitmap->width, bitmap->height};
    Resident& held = add(texture, makeGlTexture(size), size);
    held.rest = std::move(bitmap);
    held.rowsUploaded = 0;
    uploading_.push_back(&texture);
}

void GlTextures::uploadWithin(std::size_t bytes) {
    std::size_t finished = 0;
    for (; finished < uploading_.size() && bytes > 0; ++finished) {
        Resident& held = residents_.at(uploading_[finished]);
        const Bitmap& bitmap = *held.rest;
        const std::size_t rowBytes = sizeof(Pixel) * bitmap.width;
        const int rows = static_cast<int>(
            std::min<std::size_t>(bitmap.height - held.rowsUploaded, std::max<std::size_t>(1, bytes / rowBytes)));
        glBindTexture(GL_TEXTURE_2D, held.name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, held.rowsUploaded, bitmap.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        &bitmap.pixels[static_cast<std::size_t>(held.rowsUploaded) * bitmap.width]);
        held.rowsUploaded += rows;
        bytes -= std::min(bytes, rows * rowBytes);
        if (held.rowsUploaded < bitmap.height) break;
        held.rest.reset();
    }
    uploading_.erase(uploading_.begin(), uploading_.begin() + static_cast<std::ptrdiff_t>(finished));
}

GlTextures::Resident& GlTextures::resident(const Texture& texture) {
    const auto known = residents_.find(&texture);
    if (known != residents_.end() && known->second.rest) uploadWithin(std::numeric_limits<std::size_t>::max());
    Resident& held = known != residents_.end() ? known->second
                     : isTarget(texture)       ? add(texture, makeGlTexture(texture.pixels), texture.pixels)
                                               : upload(texture, uploadable(texture));
    held.framesUnused = 0;
    return held;
}

std::optional<Bitmap> GlTextures::uploadable(const Texture& texture) const {
    return decodedForUpload(pictures_, texture, largestSide_);
}

GlTextures::Resident& GlTextures::upload(const Texture& texture, std::optional<Bitmap> bitmap) {
    if (!bitmap) {
        bitmap = pictures_.damaged(texture);
        premultiply(*bitmap);
        foundDamaged_ = true;
    }
    const PixelSize size{bitmap->width, bitmap->height};
    return add(texture, makeGlTexture(size, bitmap->pixels.data()), size);
}

GlTextures::Resident& GlTextures::add(const Texture& texture, unsigned name, PixelSize size) {
    Resident& held = residents_[&texture];
    held.texture = texture.shared_from_this();
    held.name = name;
    held.size = size;
    held.hasLevels = false;
    return held;
}

void GlTextures::releaseUnused() {
    pictures_.ageDecoded();
    for (auto entry = residents_.begin(); entry != residents_.end();) {
        Resident& held = entry->second;
        const bool unwanted = held.texture.use_count() == 1;
        // One that is still going up is not worth finishing for nobody.
        if (unwanted && (isTarget(*held.texture) || held.rest || ++held.framesUnused > framesKeptUnused)) {
            if (held.rest) std::erase(uploading_, entry->first);
            glDeleteTextures(1, &held.name);
            entry = residents_.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace brambek
