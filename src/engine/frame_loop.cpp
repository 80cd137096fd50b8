#include "engine/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/render/renderer.h"
#include "engine/render/viewport.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "platform/desktop/window.h"

namespace brambek {
namespace {

/// A slow drawing is caught up with; a longer stall is not replayed. Some desktops let a covered window draw only
/// once a second, and the game must keep time there too.
constexpr double longestCatchUpMs = 1100;
/// A frame may run this early. Without it, a 60 Hz monitor would now get no frame and now two.
constexpr double earlinessMs = 3;

/// False once the window has been closed.
bool passInput(Window& window, Stage& stage) {
    while (auto event = window.nextEvent()) {
        const Vec2 at = Viewport::fit(stage.size(), window.size()).toContent({event->x, event->y});
        event->x = at.x;
        event->y = at.y;
        stage.input(*event);
        if (event->kind == InputEvent::Kind::quit) return false;
    }
    return true;
}

}  // namespace

void runFrameLoop(Window& window, Stage& stage, const std::function<bool()>& keepRunning) {
    Renderer renderer(stage);
    stage.captureScreen = [&] { return renderer.screenshot(window.size()); };

    // The window is black at once. The stage's first frame readies all that it needs, which takes a while where the
    // driver has compiled nothing yet.
    if (window.isShowing()) {
        renderer.drawBlank(window.size());
        window.present();
    }
    const SystemClock clock;
    double dueMs = 0;
    bool shown = false;
    while (passInput(window, stage) && (!keepRunning || keepRunning())) {
        const double nowMs = clock.monotonicMs();
        if (nowMs - dueMs > longestCatchUpMs) dueMs = nowMs;
        if (nowMs + earlinessMs < dueMs) {
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(dueMs - nowMs));
            continue;
        }
        for (; dueMs <= nowMs + earlinessMs; dueMs += Stage::frameMs) stage.frame();
        if (window.isShowing() && !stage.isSuspended() && renderer.draw(window.size())) {
            window.present();
            // The game's time begins with the first frame shown: the window's opening is not caught up with.
            if (!shown) dueMs = clock.monotonicMs();
            shown = true;
        }
    }
    stage.captureScreen = nullptr;
}

}  // namespace brambek
