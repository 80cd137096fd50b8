/// A window with an OpenGL ES context, and the input that reaches it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/bitmap.h"
#include "platform/input.h"

struct SDL_Window;
union SDL_Event;

namespace brambek {

struct WindowOptions {
    std::string title = "Brambek";
    PixelSize size{1366, 768};
    /// Needs no display and is never seen: only a context to draw pictures with.
    bool offscreen = false;
};

class Window {
public:
    /// Its context is current on this thread. Null, with one line in `error`, when there is no display or no OpenGL ES.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawing surface.
    PixelSize size() const;
    /// Of the display that it is on.
    PixelSize displaySize() const;
    /// False while minimised or hidden, when drawing would be wasted.
    bool isShowing() const;
    /// Directs this thread's drawing to it, for a program with several.
    void makeCurrent();
    /// Shows what has been drawn.
    void present();

    /// The next thing that the user did, if any.
    std::optional<InputEvent> nextEvent();
    /// The path of the file last dropped on the window, once.
    std::optional<std::string> takeDroppedFile();

    std::string clipboard() const;
    /// Adds a remark to the title; an empty one takes it away.
    void showHint(const std::string& hint);
    void askForAttention();
    void setIcon(const Bitmap& icon);

private:
    explicit Window(std::string title) : title_(std::move(title)) {}

    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> translateKey(const SDL_Event& event) const;
    std::optional<InputEvent> translateButton(const SDL_Event& event);
    InputEvent atPointer(InputEvent::Kind kind) const;
    float pixelsPerPoint() const;

    std::string title_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int pointerX_ = 0;
    int pointerY_ = 0;
    bool pointerDown_ = false;
    std::optional<std::string> droppedFile_;
};

}  // namespace brambek
