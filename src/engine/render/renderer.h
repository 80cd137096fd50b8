/// Draws a stage with OpenGL ES. One context must be current whenever it is made, used or destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/gl_textures.h"
#include "engine/render/painter.h"
#include "engine/render/programs.h"
#include "engine/render/way.h"

namespace brambek {

class Renderer {
public:
    explicit Renderer(Stage& stage);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws to the context's window, which is `surface` large. False when the window should go on showing what it
    /// showed: the frame waits for a picture, which is seldom for more than a frame or two.
    bool draw(PixelSize surface);
    /// A black screen, which readies nothing: what a window shows first, before the stage's first frame has readied
    /// what it needs.
    void drawBlank(PixelSize surface);
    /// The same picture, in memory, with every picture there. It is opaque.
    Bitmap capture(PixelSize size);
    /// The screen as a small JPEG, for an error report.
    std::string screenshot(PixelSize surface);

    /// The ways of drawing that frames have met and that were not readied before them, in the order first met.
    const std::vector<Way>& waysMet() const { return waysMet_; }
    /// Whether all that the stage asked to have ready ahead is: the ways of drawing, and the pictures.
    bool isReadyAhead() const;
    /// The pictures that the last frame brought in, having found them not ready.
    std::vector<std::string> picturesBrought() const { return textures_.broughtPaths(); }

private:
    /// With a `screen` of 0, to the window; else into that texture. False where the screen was left as it was.
    bool run(const DrawList& list, unsigned screen, bool complete);
    void uploadQuads(const DrawList& list);
    void runPass(const DrawList& list, const Pass& pass, unsigned target);
    /// Readies up to `left` of the pass's ways of drawing that are new to it, by drawing with them where nothing is
    /// seen. False while some are left.
    bool warmUp(const DrawList& list, const Pass& pass, unsigned target, int left);
    void bindTarget(const Pass& pass, unsigned target);
    void useMaterial(const Program& program, const Material& material, float seconds);
    void useClip(const Program& program, const Scissor& clip, PixelSize size, bool flipped);
    Way wayOf(const DrawList& list, const Batch& batch, bool toScreen) const;
    /// Notes that a way has been drawn with, to the window or, for `captured`, into a texture in its stead; true when
    /// it had not been.
    bool markDrawn(const Way& way, bool captured);
    /// Does what the stage asked to have ready ahead, as its pace allows.
    void readyAhead(const DrawList& list);
    void readyWay(const Way& way);

    Stage& stage_;
    Painter painter_;
    Programs programs_;
    GlTextures textures_;
    unsigned vertexArray_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    unsigned framebuffer_ = 0;
    std::size_t indexedQuads_ = 0;
    /// The keys of the ways of drawing already used, on the screen or into a texture.
    std::unordered_set<std::uint64_t> drawnWays_;
    std::vector<Way> waysMet_;
    /// Into `stage_.readyAhead.ways()`.
    std::size_t nextAhead_ = 0;
    bool picturesAhead_ = false;
    /// Whether the window has shown a frame.
    bool shownOnce_ = false;
    /// What ways of drawing into a texture are readied with.
    unsigned readyingTarget_ = 0;
    /// Frames in a row that readied no new way because they were busy with snapshots or pictures.
    int busyFramesHeld_ = 0;
};

}  // namespace brambek
