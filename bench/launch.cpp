#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/intro.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/stage.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/driver.h"
#include "tools/drive/world.h"

namespace brambek {
namespace {

using Clock = std::chrono::steady_clock;

/// The frames of an opening that count, and those after them that tell the screen's steady cost.
constexpr int openingFrames = 60;
constexpr int steadyFrames = 60;
/// As the frame loop: a frame may be this early, and a longer stall than this is not caught up with.
constexpr double earlinessMs = 3;
constexpr double longestCatchUpMs = 1100;
/// The intro's logo fades in and out over these times.
constexpr double fadeMs = 1200;
constexpr double fadeOutAtMs = 4000;

struct Figure {
    double worstMs = 0;
    double steadyMs = 0;
};

/// The openings in the order a player meets them. The intro's fades are held against the middle one of their own
/// frames, since nothing comes after them that shows the same. "launch" is the time from the start to the window's
/// first picture, which is black, and "launch/intro" to the intro's first, which readies the ways that it draws with.
const std::vector<std::string> openingNames{"launch",       "launch/intro",  "intro/fade_in",    "intro/fade_out",
                                            "menu",         "lobby",         "lobby/profile",    "lobby/create_game",
                                            "lobby/filter", "lobby/premium", "lobby/appearance", "lobby/free_coins"};

/// The windows over the lobby: how each is opened, and closed.
struct Window {
    const char* name;
    const char* open;
};
const std::vector<Window> windows{{"lobby/profile", "tap image netplay/profile-btn"},
                                  {"lobby/create_game", "tap key create_game"},
                                  {"lobby/filter", "tap image filter-btn"},
                                  {"lobby/premium", "tap image netplay/bram-prem-btn"},
                                  {"lobby/appearance", "tap image netplay/apperance-btn"},
                                  {"lobby/free_coins", "tap image netplay/freecoins-btn"}};

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// One launch of the game, with every frame drawn as the frame loop draws it: logical frames at sixty a
/// second, caught up with after a slow one, and a drawing after them.
class Launch {
public:
    /// `started` is when the game was started.
    Launch(drive::World& world, Clock::time_point started)
        : world_(world), client_(world.client(1)), started_(started) {}

    /// Empty where all went as it should, else what did not.
    std::string run(std::map<std::string, Figure>& figures) {
        // As in the frame loop, the window is black first, and the game's time begins once the stage's first frame,
        // which is the launch's and no opening's, is shown.
        if (!client_.renderer().drawBlankAndFinish()) return "nothing can be drawn";
        figures["launch"] = {msBetween(started_, Clock::now()), 0};
        frame();
        due_ = Clock::now();
        figures["launch/intro"] = {msBetween(started_, due_), 0};
        std::vector<double> fadeIn;
        std::vector<double> fadeOut;
        Stage& stage = client_.stage();
        while (stage.scenes.currentName() != "menu") {
            if (stage.now() > 2 * introTime) return "no menu";
            const double cost = frame();
            // What the frame shows.
            const double now = stage.now();
            if (now < fadeMs) fadeIn.push_back(cost);
            if (now >= fadeOutAtMs && now < fadeOutAtMs + fadeMs) fadeOut.push_back(cost);
        }
        figures["intro/fade_in"] = againstMiddle(fadeIn);
        figures["intro/fade_out"] = againstMiddle(fadeOut);
        // The frame that made the menu has been drawn already.
        figures["menu"] = opening(1);

        if (!command("norewards") || !command("tap key ONLINE")) return failed_;
        while (stage.scenes.currentName() != "lobby") {
            if (stage.now() > 60'000) return "no lobby";
            frame();
        }
        figures["lobby"] = opening(1);
        // Only the first launch asks to accept the terms.
        if (command("until key accept 100", false) && !command("tap key accept")) return failed_;
        settle();

        for (const Window& window : windows) {
            if (!command(window.open)) return failed_;
            figures[window.name] = opening(0);
            if (!command("back")) return failed_;
            // The shop's windows stand in a scene of their own, which its home button leaves.
            if (stage.scenes.currentName() != "lobby" &&
                (!command("tap image netplay/menu-btn") || !command("until scene lobby")))
                return failed_;
            settle();
        }
        return {};
    }

private:
    /// The frames due by now, and one drawing: what they cost together.
    double frame() {
        auto now = Clock::now();
        if (msBetween(due_, now) > longestCatchUpMs) due_ = now;
        const auto early =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(earlinessMs));
        if (now + early < due_) {
            std::this_thread::sleep_until(due_ - early);
            now = Clock::now();
        }
        const auto frameTime =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(Stage::frameMs));
        // The game's own share: the stand-in would be another program.
        double gameMs = 0;
        for (; due_ <= now + early; due_ += frameTime) {
            world_.frame();
            gameMs += client_.lastFrameMs();
        }
        const auto drawing = Clock::now();
        client_.renderer().drawAndFinish();
        return gameMs + msBetween(drawing, Clock::now());
    }

    /// The worst of the opening's frames, of which `drawn` are behind, against the steady ones after them.
    Figure opening(int drawn) {
        Figure figure;
        for (int i = drawn; i < openingFrames; ++i) figure.worstMs = std::max(figure.worstMs, frame());
        for (int i = 0; i < steadyFrames; ++i) figure.steadyMs += frame() / steadyFrames;
        return figure;
    }

    static Figure againstMiddle(std::vector<double> costs) {
        if (costs.empty()) return {};
        std::ranges::sort(costs);
        return {costs.back(), costs[costs.size() / 2]};
    }

    void settle() {
        for (int i = 0; i < Stage::framesPerSecond; ++i) frame();
    }

    /// A command of the driver, whose frames are not drawn, as they would be shown too soon to matter.
    bool command(const std::string& line, bool mustPass = true) {
        const auto answer = drive::execute(world_, line);
        const bool passed = answer && (*answer)["ok"].asBool().value_or(false);
        if (!passed && mustPass) failed_ = line + " failed";
        // Its frames have run already: the drawn ones follow from now.
        due_ = Clock::now();
        return passed;
    }

    drive::World& world_;
    drive::Client& client_;
    Clock::time_point started_;
    Clock::time_point due_ = Clock::now();
    std::string failed_;
};

/// The home and the driver's shader cache that the two launches share; the cache is empty before the first.
struct Machine {
    TemporaryFolder home;
    TemporaryFolder shaderCache;
    std::map<int, std::map<std::string, Figure>> launches;
    std::map<int, std::string> faults;
};

Machine& machine() {
    static Machine one;
    return one;
}

void launch(int number) {
    Machine& shared = machine();
    if (shared.launches.contains(number) || shared.faults.contains(number)) return;
    if (number == 2) launch(1);
    // The driver reads it when the display opens, which each launch does anew.
    setenv("MESA_SHADER_CACHE_DIR", shared.shaderCache.path().c_str(), 1);
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    const auto start = Clock::now();
    auto started = drive::World::start({.launch = {FolderPaths::under(shared.home.path(), installedResourceFolder())},
                                        .network = drive::NetworkKind::standin});
    if (!started) {
        shared.faults[number] = started.error();
        return;
    }
    std::string fault = Launch(**started, start).run(shared.launches[number]);
    if (fault.empty() && number == 1 && std::filesystem::is_empty(shared.shaderCache.path()))
        fault = "the driver kept no shader cache: run this benchmark in a process of its own";
    if (!fault.empty()) shared.faults[number] = fault;
}

void LaunchOpening(benchmark::State& state, int number, const std::string& name) {
    for ([[maybe_unused]] auto iteration : state) launch(number);
    if (const auto fault = machine().faults.find(number); fault != machine().faults.end())
        return state.SkipWithError(fault->second.c_str());
    const Figure figure = machine().launches[number][name];
    state.counters["firstMs"] = figure.worstMs;
    state.counters["steadyMs"] = figure.steadyMs;
    state.counters["ratio"] = figure.steadyMs > 0 ? figure.worstMs / figure.steadyMs : 0;
}

const bool registered = [] {
    for (const auto& [number, launchName] : {std::pair{1, "first"}, {2, "second"}}) {
        for (const std::string& name : openingNames) {
            benchmark::RegisterBenchmark(fmt::format("Launch/{}/{}", launchName, name).c_str(), LaunchOpening, number,
                                         name)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    return true;
}();

}  // namespace
}  // namespace brambek
