/*
 * Runs the desktop program from the command line to the exit status. `run` parses and resolves the
 * options, and `play` describes the device, opens the window, starts the `App` and drives its
 * stage until the game asks to exit. Failures travel up as `Result` values and are printed in one
 * place, at the end of `run`.
 */
#include <algorithm>

#include "app/app.h"
#include "app/command_line.h"
#include "app/launch.h"
#include "engine/frame_loop.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/window.h"
#include "shell/device_identity.h"
#include "toolkit/game.h"

namespace brambek {
namespace {

Result<DeviceFacts> describeDevice(const Launch& launch) {
    Files files(launch.folders);
    // The folders have to be prepared before the identifier is looked up in them.
    if (const auto fault = files.prepare()) return Failure{*fault};
    const auto identifier = identifierOfHome(files, freshSeed());
    if (!identifier) return Failure{identifier.error()};

    DeviceFacts facts = desktopFacts();
    facts.deviceId = *identifier;
    // A language from the command line wins over the one that the desktop reports.
    facts.language = launch.lang.value_or(facts.language);
    return facts;
}

void showIcon(Window& window, const Files& files) {
    const auto icon = decodeImage(files.read("images/app-icon.png", Folder::resource).value_or(""));
    // An icon that is missing or cannot be decoded is passed over, and the game starts without it.
    if (icon) window.setIcon(*icon);
}

float largestZoom(PixelSize window, PixelSize display) {
    const auto ratio = [](int larger, int smaller) { return static_cast<float>(larger) / static_cast<float>(smaller); };
    // The tighter side decides: a 1366x768 window on a 1920x1080 display gives about 1.406. A
    // display smaller than the window gives 1, never less.
    return std::max(1.0f, std::min(ratio(display.width, window.width), ratio(display.height, window.height)));
}

Result<> play(const Launch& launch) {
    const auto facts = describeDevice(launch);
    if (!facts) return Failure{facts.error()};
    std::string error;
    const auto window = Window::open({.size = launch.size}, error);
    if (!window) return Failure{error};

    // Declared before `started`, and so destroyed after it: the game refers to this platform until
    // its own end. The window, declared earlier still, outlives both.
    DesktopPlatform desktop(*window, launch.folders, *facts);
    showIcon(*window, desktop.files);
    const AppOptions options{launch.size, freshSeed(), largestZoom(launch.size, window->displaySize())};
    const auto started = App::start(desktop.platform(), launch.config, options);
    if (!started) return Failure{started.error()};
    App& app = **started;
    runFrameLoop(*window, app.game().stage, [&] { return !app.wantsToExit(); });
    return {};
}

int run(int argc, char** argv) {
    CommandLine commandLine("brambek", "Brambek, the four-handed card game.");
    LaunchArguments arguments;
    arguments.addTo(commandLine);
    // A status here means that the program is finished: 0 after the help, 2 after a bad option.
    if (const auto status = commandLine.parse(argc, argv)) return *status;

    const auto launch = arguments.resolve();
    if (!launch) return commandLine.fail(launch.error());
    const auto played = play(*launch);
    return played ? 0 : commandLine.fail(played.error());
}

}  // namespace
}  // namespace brambek

int main(int argc, char** argv) {
    return brambek::run(argc, argv);
}
