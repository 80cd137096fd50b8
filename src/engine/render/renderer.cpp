#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <limits>
#include <ranges>

#include "engine/picture.h"
#include "engine/render/viewport.h"
#include "engine/stage.h"

namespace brambek {
namespace {

constexpr std::array<GLuint, 6> quadTriangles{0, 1, 2, 0, 2, 3};
constexpr GLuint quadVertices = 4;

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void describeVertices() {
    struct Attribute {
        GLint floats;
        std::size_t offset;
    };
    // The first two each take in the field that follows.
    constexpr std::array<Attribute, 4> attributes{{{3, offsetof(Vertex, at)},
                                                   {4, offsetof(Vertex, uv)},
                                                   {4, offsetof(Vertex, color)},
                                                   {4, offsetof(Vertex, detail)}}};
    for (GLuint i = 0; i < attributes.size(); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              bufferOffset(attributes[i].offset));
    }
}

/// Colours are premultiplied, so every mode honours alpha.
void useBlend(Blend blend) {
    switch (blend) {
        case Blend::normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::add: return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
        case Blend::screen: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        case Blend::multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// A software renderer readies a way of drawing on its first use, at the cost of a few milliseconds, so a screen
/// that brings several of them shows once they are readied, one a frame.
constexpr int newWaysPerFrame = 1;
/// How many busy frames in a row may ready no new way.
constexpr int mostBusyFramesHeld = 2;
/// While the screen stands still, a frame may spend this long on what the stage asked to have ready ahead.
constexpr double stillFrameMs = 40;
/// Tells a way drawn into a texture in the stead of the window, for a capture, from the same way on the window: a
/// driver may prepare the two apart.
constexpr std::uint64_t capturedWay = std::uint64_t{1} << 63;

bool isMinified(const Stencil& stencil) {
    return stencil.texture != nullptr && stencil.texture->pixels.width > 2 * stencil.pixelSize.x;
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void drawQuads(GLuint first, GLuint count) {
    glDrawRangeElements(GL_TRIANGLES, first * quadVertices, (first + count) * quadVertices - 1,
                        static_cast<GLsizei>(count * quadTriangles.size()), GL_UNSIGNED_INT,
                        bufferOffset(first * sizeof quadTriangles));
}

}  // namespace

Renderer::Renderer(Stage& stage)
    : stage_(stage), painter_(stage), programs_(stage.problems), textures_(stage.pictures) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glGenFramebuffers(1, &framebuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    describeVertices();
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteTextures(1, &readyingTarget_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vertexArray_);
}

bool Renderer::draw(PixelSize surface) {
    return run(painter_.paint(surface), 0, false);
}

void Renderer::drawBlank(PixelSize surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, surface.width, surface.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap Renderer::capture(PixelSize size) {
    const GLuint screen = makeGlTexture(size);
    // Once more where a picture took another size as it was brought in; the second time, all are there.
    if (!run(painter_.paint(size), screen, true)) run(painter_.paint(size), screen, true);
    Bitmap bitmap(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteTextures(1, &screen);
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

std::string Renderer::screenshot(PixelSize surface) {
    constexpr float widestInUnits = 1024;
    constexpr float quality = 0.65f;
    const float scale = Viewport::fit(stage_.size(), surface).scale * std::min(1.0f, widestInUnits / stage_.width());
    const auto pixels = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
    return encodeJpeg(capture({pixels(stage_.width()), pixels(stage_.height())}), quality);
}

bool Renderer::run(const DrawList& list, unsigned screen, bool complete) {
    textures_.uploadGlyphs(painter_.atlas());
    uploadQuads(list);
    bool shown = textures_.prepare(list, complete);
    // A picture at its natural size whose file turned out to be damaged has taken the placeholder's size, which the
    // list does not show yet; the screen waits for the next one.
    if (textures_.takeFoundDamaged() && followNaturalSizes(stage_.root())) shown = false;
    // A frame that draws snapshots or brings in pictures has spent its time already, so it readies no new way unless
    // the frames before it readied none either: a snapshot drawn in every frame must not hold the screen for ever.
    const bool busy = list.passes.size() > 1 || textures_.broughtPictures();
    // Before the window has shown a frame there is none to hold, so the first readies all that it needs at once.
    const bool toWindow = screen == 0 && !complete;
    const int newWays = toWindow && !shownOnce_                        ? std::numeric_limits<int>::max()
                        : busy && busyFramesHeld_ < mostBusyFramesHeld ? 0
                                                                       : newWaysPerFrame;
    for (const Pass& pass : list.passes | std::views::reverse) {
        const bool onScreen = pass.target == nullptr;
        const unsigned target = onScreen ? screen : textures_.target(*pass.target);
        // Also while it waits for its pictures, so that those frames are put to use.
        if (onScreen && !complete && !warmUp(list, pass, target, newWays)) {
            shown = false;
            busyFramesHeld_ = newWays == 0 ? busyFramesHeld_ + 1 : 0;
        } else if (onScreen && !complete) {
            busyFramesHeld_ = 0;
        }
        // The snapshots are drawn all the same, since the list may hold their only drawing.
        if (onScreen && !shown) continue;
        runPass(list, pass, target);
    }
    if (toWindow) {
        readyAhead(list);
        shownOnce_ = shownOnce_ || shown;
    }
    textures_.releaseUnused();
    return shown;
}

void Renderer::uploadQuads(const DrawList& list) {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.quads.size() * sizeof(Quad)), list.quads.data(),
                 GL_STREAM_DRAW);
    if (list.quads.size() <= indexedQuads_) return;

    indexedQuads_ = 2 * list.quads.size();
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
        for (const GLuint corner : quadTriangles) indices.push_back(quad * quadVertices + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

void Renderer::bindTarget(const Pass& pass, unsigned target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target == 0 ? 0 : framebuffer_);
    if (target != 0) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    glViewport(0, 0, pass.size.width, pass.size.height);
}

bool Renderer::warmUp(const DrawList& list, const Pass& pass, unsigned target, int left) {
    bool bound = false;
    for (const Batch& batch : std::span(list.batches).subspan(pass.firstBatch, pass.batchCount)) {
        if (!textures_.isReady(list, batch)) continue;
        const Scissor& clip = list.clips[batch.clip];
        const Way way = wayOf(list, batch, true);
        if (drawnWays_.contains(way.key())) continue;
        if (left-- == 0) return false;
        markDrawn(way, false);
        const Program& program = programs_.find(batch.material, clip.stencilCount);
        if (program.id == 0) continue;
        if (!bound) bindTarget(pass, target);
        bound = true;
        glUseProgram(program.id);
        glEnable(GL_SCISSOR_TEST);
        useClip(program, clip, pass.size, target == 0);
        glScissor(0, 0, 0, 0);
        useMaterial(program, batch.material, list.seconds);
        drawQuads(batch.firstQuad, 1);
    }
    return true;
}

void Renderer::runPass(const DrawList& list, const Pass& pass, unsigned target) {
    // A window's rows run upwards; a texture's run downwards here, like those of a picture file.
    const bool flipped = target == 0;
    bindTarget(pass, target);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, pass.target == nullptr ? 1 : 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    const float down = flipped ? -1 : 1;
    const Program* inUse = nullptr;
    std::uint32_t clipInUse = 0;
    for (const Batch& batch : std::span(list.batches).subspan(pass.firstBatch, pass.batchCount)) {
        if (!textures_.isReady(list, batch)) continue;
        const Scissor& clip = list.clips[batch.clip];
        const Program& program = programs_.find(batch.material, clip.stencilCount);
        if (program.id == 0) continue;
        markDrawn(wayOf(list, batch, pass.target == nullptr), pass.target == nullptr && target != 0);
        if (&program != inUse) {
            glUseProgram(program.id);
            glUniform4f(program.projection, 2.0f / pass.size.width, down * 2 / pass.size.height, -1, -down);
        }
        if (&program != inUse || batch.clip != clipInUse) useClip(program, clip, pass.size, flipped);
        inUse = &program;
        clipInUse = batch.clip;
        useMaterial(program, batch.material, list.seconds);
        drawQuads(batch.firstQuad, batch.quadCount);
    }
}

void Renderer::useMaterial(const Program& program, const Material& material, float seconds) {
    useBlend(material.blend);
    if (material.source == Source::glyph) textures_.bindGlyphs(pictureUnit);
    if (material.source == Source::picture) textures_.bind(pictureUnit, material.texture, material.filter);
    if (material.effect == EffectKind::none) return;
    textures_.bind(depthMapUnit, material.depthMap);
    glUniform4fv(program.params, 1, material.params.data());
    glUniform1f(program.seconds, seconds);
}

void Renderer::useClip(const Program& program, const Scissor& clip, PixelSize size, bool flipped) {
    const auto height = static_cast<float>(size.height);
    glScissor(static_cast<GLint>(clip.box.left), static_cast<GLint>(flipped ? height - clip.box.bottom : clip.box.top),
              static_cast<GLsizei>(clip.box.width()), static_cast<GLsizei>(clip.box.height()));
    if (clip.stencilCount == 0) return;

    const Transform fragmentToPixel = flipped ? Transform{1, 0, 0, -1, 0, height} : Transform{};
    std::array<std::array<float, 8>, Scissor::maxStencils> rows{};
    for (int i = 0; i < clip.stencilCount; ++i) {
        const Stencil& stencil = clip.stencils[i];
        const Transform t = stencil.toUnit * fragmentToPixel;
        rows[i] = {t.a, t.c, t.tx, stencil.pixelSize.x, t.b, t.d, t.ty, stencil.pixelSize.y};
        textures_.bind(firstStencilUnit + i, stencil.texture, isMinified(stencil) ? Filter::mipmapped : Filter::linear);
    }
    glUniform4fv(program.stencilRows, 2 * clip.stencilCount, rows[0].data());
}

Way Renderer::wayOf(const DrawList& list, const Batch& batch, bool toScreen) const {
    const Material& material = batch.material;
    const Scissor& clip = list.clips[batch.clip];
    Way way{.source = material.source,
            .smoothEdges = material.smoothEdges,
            .filter = material.filter,
            .blend = material.blend,
            .effect = material.effect,
            .toScreen = toScreen,
            .stencilCount = clip.stencilCount};
    if (material.source == Source::picture) way.picture = textures_.shapeOf(material.texture, material.filter);
    if (material.effect != EffectKind::none) way.depthMap = textures_.shapeOf(material.depthMap, Filter::linear);
    for (int i = 0; i < clip.stencilCount; ++i) {
        const Stencil& stencil = clip.stencils[i];
        const bool minified = isMinified(stencil);
        way.stencils[i] = {textures_.shapeOf(stencil.texture, minified ? Filter::mipmapped : Filter::linear), minified};
    }
    return way;
}

bool Renderer::markDrawn(const Way& way, bool captured) {
    // Looked up first, since this is asked of every batch in every frame, and a steady frame allocates nothing.
    const std::uint64_t key = way.key() | (captured ? capturedWay : 0);
    if (drawnWays_.contains(key)) return false;
    drawnWays_.insert(key);
    // A capture's way is met all the same, for the window would meet it too.
    if (!captured || !drawnWays_.contains(way.key())) waysMet_.push_back(way);
    return true;
}

bool Renderer::isReadyAhead() const {
    return nextAhead_ >= stage_.readyAhead.ways().size() && picturesAhead_;
}

void Renderer::readyAhead(const DrawList& list) {
    ReadyAhead& ahead = stage_.readyAhead;
    if (ahead.pace != ReadyAhead::Pace::still || list.quads.empty()) return;

    const auto start = std::chrono::steady_clock::now();
    // Decoded ahead from the first still frame on, and uploaded in those after it.
    picturesAhead_ = textures_.bringAhead(ahead.pictures(), std::numeric_limits<std::size_t>::max(), true);
    const std::vector<Way>& ways = ahead.ways();
    while (nextAhead_ < ways.size() && msSince(start) < stillFrameMs) {
        const Way& way = ways[nextAhead_++];
        if (!drawnWays_.contains(way.key())) readyWay(way);
    }
}

void Renderer::readyWay(const Way& way) {
    drawnWays_.insert(way.key());
    const Material material{.source = way.source,
                            .smoothEdges = way.smoothEdges,
                            .filter = way.filter,
                            .blend = way.blend,
                            .effect = way.effect};
    const Program& program = programs_.find(material, way.stencilCount);
    if (program.id == 0) return;

    if (way.toScreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        if (readyingTarget_ == 0) readyingTarget_ = makeGlTexture({1, 1});
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, readyingTarget_, 0);
    }
    glUseProgram(program.id);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    useBlend(way.blend);
    if (way.source == Source::glyph) textures_.bindGlyphs(pictureUnit);
    if (way.source == Source::picture) textures_.bindShape(pictureUnit, way.picture, way.filter);
    if (way.effect != EffectKind::none) textures_.bindShape(depthMapUnit, way.depthMap, Filter::linear);
    for (int i = 0; i < way.stencilCount; ++i) {
        const Way::StencilWay& stencil = way.stencils[i];
        textures_.bindShape(firstStencilUnit + i, stencil.shape, stencil.minified ? Filter::mipmapped : Filter::linear);
    }
    drawQuads(0, 1);
}

}  // namespace brambek
