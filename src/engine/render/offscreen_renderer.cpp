/*
 * Draws a stage into an offscreen window, opened only when something is first drawn. Whatever
 * draws goes through `activate`, which opens the window, makes its context current and then makes
 * the renderer, in that order. The queries activate nothing, and answer empty or false until there
 * is a renderer.
 */
#include "engine/render/offscreen_renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "platform/desktop/window.h"

namespace brambek {

OffscreenRenderer::OffscreenRenderer(Stage& stage, PixelSize size) : stage_(stage), size_(size) {
    stage.captureScreen = [this] { return activate() ? renderer_->screenshot(size_) : std::string(); };
}

OffscreenRenderer::~OffscreenRenderer() {
    stage_.captureScreen = nullptr;
    // The renderer is destroyed after this body and before the window, so the context made current
    // here still serves its cleanup.
    if (window_) window_->makeCurrent();
}

Result<Bitmap> OffscreenRenderer::capture() {
    if (!activate()) return Failure{error_};
    return renderer_->capture(size_);
}

bool OffscreenRenderer::drawAndFinish() {
    if (!activate()) return false;
    renderer_->draw(size_);
    glFinish();
    return true;
}

bool OffscreenRenderer::drawBlankAndFinish() {
    if (!activate()) return false;
    renderer_->drawBlank(size_);
    glFinish();
    return true;
}

std::vector<Way> OffscreenRenderer::waysMet() const {
    return renderer_ ? renderer_->waysMet() : std::vector<Way>{};
}

bool OffscreenRenderer::isReadyAhead() const {
    return renderer_ && renderer_->isReadyAhead();
}

std::vector<std::string> OffscreenRenderer::picturesBrought() const {
    return renderer_ ? renderer_->picturesBrought() : std::vector<std::string>{};
}

bool OffscreenRenderer::activate() {
    // After a failed opening `window_` stays null, so the next call tries again.
    if (!window_) window_ = Window::open({.size = size_, .offscreen = true}, error_);
    if (!window_) return false;
    window_->makeCurrent();
    if (!renderer_) renderer_ = std::make_unique<Renderer>(stage_);
    return true;
}

}  // namespace brambek
