/// Pictures of a stage without a display. It costs nothing until the first is taken.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "engine/render/way.h"
#include "platform/bitmap.h"

namespace brambek {

class Renderer;
class Stage;
class Window;

class OffscreenRenderer {
public:
    /// Serves the stage's `captureScreen` while it lives. The stage must outlive it.
    OffscreenRenderer(Stage& stage, PixelSize size);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    Result<Bitmap> capture();
    /// Draws a frame as a window would, and waits until it is finished. False where nothing can be drawn.
    bool drawAndFinish();
    /// Likewise the black screen that a window shows before its first frame.
    bool drawBlankAndFinish();
    /// See `Renderer`; none before the first picture.
    std::vector<Way> waysMet() const;
    bool isReadyAhead() const;
    std::vector<std::string> picturesBrought() const;

private:
    /// Makes the context current, and first opens it if need be.
    bool activate();

    Stage& stage_;
    PixelSize size_;
    std::string error_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace brambek
