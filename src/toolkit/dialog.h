/// The modal window: it stands above the scene on a dark backdrop, and fades in and out.
#pragma once

#include "toolkit/button.h"

namespace brambek {

struct DialogSpec {
    /// Of the backdrop.
    float darkness = 0.8f;
    int fadeTime = transitionSpeed;
    /// Its own controls, too, take no touches until it has faded in.
    bool shieldsFadeIn = false;
    /// Otherwise it goes with the scene over which it was opened. One that is already closing goes in any case.
    bool outlivesScene = false;
};

/// A window derives from it, lays itself out around the origin in its constructor, and is shown with `openDialog`.
/// The origin is the centre of the screen.
class Dialog : public View {
public:
    explicit Dialog(Game& game, const DialogSpec& spec = {});

    /// Fades out, leaves the screen and then calls `then`. To leave at once, `remove()`.
    void close(Callback then = {});
    bool isClosing() const { return closing_; }

    /// The backdrop, which swallows touches.
    Shape& blocker;
    /// It has faded in; it has faded out and is gone. `finalized` tells of any way of going.
    Signal<> opened;
    Signal<> closed;

protected:
    /// The round button in the corner, which the back key presses too. Without an action it closes the dialog.
    Button& addCloseButton(Vec2 at, Callback action = {});
    Button& addCloseButton(const ButtonSpec& spec, Callback action);
    /// Without this or a close button, the back key is swallowed.
    void onBack(Callback action) { backAction_ = std::move(action); }

private:
    void finishOpening();
    void finishClosing(const Callback& then);

    int fadeTime_;
    bool closing_ = false;
    TransitionId fadeIn_{};
    Handle<Shape> shield_;
    Callback backAction_;
};

/// Builds `Window(game, arguments…)` on top of everything on the screen.
template <std::derived_from<Group> Window, class... Arguments>
Window& openDialog(Game& game, Arguments&&... arguments) {
    return game.stage.root().add<Window>(game, std::forward<Arguments>(arguments)...);
}

}  // namespace brambek
