/// Draws a stage with OpenGL ES. One context must be current whenever it is made, used or destroyed.
#pragma once

#include <cstddef>
#include <string>

#include "engine/render/gl_textures.h"
#include "engine/render/painter.h"
#include "engine/render/programs.h"

namespace brambek {

class Renderer {
public:
    explicit Renderer(Stage& stage);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws to the context's window, which is `surface` large.
    void draw(PixelSize surface);
    /// The same picture, in memory. It is opaque.
    Bitmap capture(PixelSize size);
    /// The screen as a small JPEG, for an error report.
    std::string screenshot(PixelSize surface);

private:
    /// With a `screen` of 0, to the window; else into that texture.
    void run(const DrawList& list, unsigned screen);
    void uploadQuads(const DrawList& list);
    void runPass(const DrawList& list, const Pass& pass, unsigned target);
    void useMaterial(const Program& program, const Material& material, float seconds);
    void useClip(const Program& program, const Scissor& clip, PixelSize size, bool flipped);

    Stage& stage_;
    Painter painter_;
    Programs programs_;
    GlTextures textures_;
    unsigned vertexArray_ = 0;
    unsigned vertices_ = 0;
    unsigned indices_ = 0;
    unsigned framebuffer_ = 0;
    std::size_t indexedQuads_ = 0;
};

}  // namespace brambek
