#include "engine/render/gl_textures.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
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

bool isTarget(const Texture& texture) {
    return texture.file.empty() && !texture.isPlaceholder;
}

}  // namespace

unsigned makeGlTexture(PixelSize size, const Pixel* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

GlTextures::GlTextures(const Pictures& pictures)
    : pictures_(pictures),
      samplers_{makeSampler(Filter::exact), makeSampler(Filter::halved), makeSampler(Filter::linear),
                makeSampler(Filter::mipmapped)} {
    constexpr Pixel white{255, 255, 255, 255};
    white_ = makeGlTexture({1, 1}, &white);
    makeFirstMipmaps();
    glGenTextures(1, &glyphs_);
    glBindTexture(GL_TEXTURE_2D, glyphs_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::side, GlyphAtlas::side);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
}

void GlTextures::makeFirstMipmaps() {
    // A driver may make its first mipmaps with a program of its own, which the software renderer compiles in a tenth
    // of a second: better spent at the start than when a screen opens. It compiles one for sides that are powers of
    // two and another for the rest.
    const std::vector<Pixel> grey(16 * 16, Pixel{128, 128, 128, 255});
    for (const int side : {16, 15}) {
        const GLuint texture = makeGlTexture({side, side}, grey.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glDeleteTextures(1, &texture);
    }
}

GlTextures::~GlTextures() {
    for (const auto& entry : residents_) glDeleteTextures(1, &entry.second.name);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &glyphs_);
    glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
}

void GlTextures::bind(int unit, const Texture* texture, Filter filter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, samplers_[static_cast<std::size_t>(filter)]);
    if (texture == nullptr) return glBindTexture(GL_TEXTURE_2D, white_);
    Resident& held = resident(*texture);
    glBindTexture(GL_TEXTURE_2D, held.name);
    const bool needsMipmaps = filter == Filter::halved || filter == Filter::mipmapped;
    if (needsMipmaps && !std::exchange(held.hasMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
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

void GlTextures::prepare(const DrawList& list) {
    std::vector<const Texture*> wanted;
    const auto want = [&](const Texture* texture) {
        if (texture == nullptr || isTarget(*texture) || residents_.contains(texture)) return;
        if (std::ranges::find(wanted, texture) == wanted.end()) wanted.push_back(texture);
    };
    for (const Batch& batch : list.batches) {
        if (batch.material.source == Source::picture) want(batch.material.texture);
        want(batch.material.depthMap);
    }
    for (const Scissor& clip : list.clips) {
        for (const Stencil& stencil : std::span(clip.stencils).first(clip.stencilCount)) want(stencil.texture);
    }
    if (wanted.size() < 2) return;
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

GlTextures::Resident& GlTextures::resident(const Texture& texture) {
    const auto known = residents_.find(&texture);
    Resident& held = known != residents_.end() ? known->second
                     : isTarget(texture)       ? add(texture, makeGlTexture(texture.pixels))
                                               : upload(texture, uploadable(texture));
    held.framesUnused = 0;
    return held;
}

std::optional<Bitmap> GlTextures::uploadable(const Texture& texture) const {
    auto bitmap = pictures_.decode(texture);
    if (!bitmap) return std::nullopt;
    // Premultiplied, so that filtering does not draw the colour of clear pixels into the edges.
    premultiply(*bitmap);
    while (std::max(bitmap->width, bitmap->height) > largestSide_) bitmap = halved(*bitmap);
    return bitmap;
}

GlTextures::Resident& GlTextures::upload(const Texture& texture, std::optional<Bitmap> bitmap) {
    if (!bitmap) {
        bitmap = pictures_.damaged(texture);
        premultiply(*bitmap);
    }
    return add(texture, makeGlTexture({bitmap->width, bitmap->height}, bitmap->pixels.data()));
}

GlTextures::Resident& GlTextures::add(const Texture& texture, unsigned name) {
    Resident& held = residents_[&texture];
    held.texture = texture.shared_from_this();
    held.name = name;
    return held;
}

void GlTextures::releaseUnused() {
    for (auto entry = residents_.begin(); entry != residents_.end();) {
        Resident& held = entry->second;
        const bool unwanted = held.texture.use_count() == 1;
        if (unwanted && (isTarget(*held.texture) || ++held.framesUnused > framesKeptUnused)) {
            glDeleteTextures(1, &held.name);
            entry = residents_.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace brambek
