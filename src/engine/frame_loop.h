/// Runs a stage in a window.
#pragma once

#include <functional>

namespace brambek {

class Stage;
class Window;

/// Passes the window's input on, runs 60 logical frames a second whatever the monitor does, and draws.
/// Returns when the window is closed, or when `keepRunning`, which is asked after each round, says no.
void runFrameLoop(Window& window, Stage& stage, const std::function<bool()>& keepRunning = {});

}  // namespace brambek
