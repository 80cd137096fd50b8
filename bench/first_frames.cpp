#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/offscreen_renderer.h"
#include "engine/stage.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/driver.h"
#include "tools/drive/world.h"

namespace brambek {
namespace {

/// A window is open and done with its fade-in by then; a picture that is only drawn later counts as late.
constexpr int openingFrames = 90;
constexpr int steadyFrames = 60;
constexpr auto frameTime = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double, std::milli>(Stage::frameMs));

/// A window or a scene, and how the player comes to it. Every line runs on the game that is drawn, unless it says
/// which; the frames of `open` and after it are the ones that count.
struct Opening {
    const char* name;
    std::vector<std::string> setUp;
    std::vector<std::string> open;
    /// For a scene: the frames count from the one that shows it.
    const char* scene = nullptr;
    /// The scene is gone to at the start of that frame, as a button would.
    bool goesTo = false;
    int clients = 1;
};

const std::vector<std::string> inLobby{"until scene menu", "wait 500", "norewards", "lobby", "wait 2000"};
const std::vector<std::string> inMenu{"until scene menu", "wait 2500"};

std::vector<Opening> openings() {
    return {
        {"menu/rules", inMenu, {"tap image main_menu/rules"}},
        {"menu/statistics", inMenu, {"tap image main_menu/stat"}},
        {"menu/about", inMenu, {"tap image main_menu/about"}},
        {"menu/our_games", inMenu, {"tap image main_menu/our-games"}},
        {"menu/new_game", inMenu, {"tap key start_game"}},
        {"lobby/profile", inLobby, {"tap image netplay/profile-btn"}},
        {"lobby/create_game", inLobby, {"tap key create_game"}},
        {"lobby/filter", inLobby, {"tap image filter-btn"}},
        {"lobby/premium", inLobby, {"tap image netplay/bram-prem-btn"}, "shop"},
        {"lobby/appearance", inLobby, {"tap image netplay/apperance-btn"}, "shop"},
        {"lobby/free_coins", inLobby, {"tap image netplay/freecoins-btn"}, "shop"},
        {"scene/menu", inLobby, {"tap image netplay/menu-btn"}, "menu"},
        {"scene/game", inMenu, {}, "game", true},
        {"scene/game2players", inMenu, {}, "game2players", true},
        {"scene/lobby", inMenu, {}, "lobby", true},
        {"scene/shop", inLobby, {}, "shop", true},
        {"scene/friends", inLobby, {}, "friends", true},
        {"scene/levelrewards", inLobby, {}, "levelrewards", true},
        {"scene/gamenetwork",
         {"until scene menu", "@2 until scene menu", "@3 until scene menu", "@4 until scene menu", "@2 host", "@3 join",
          "@4 join", "norewards", "lobby", "wait 1000"},
         {"join"},
         "gamenetwork",
         false,
         4},
    };
}

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Runs the opening with every frame drawn, and tells the worst frame from the first one that shows it until its
/// fade-in is over, against the mean of the steady frames that follow, of the same screen.
void FirstFrame(benchmark::State& state, const Opening& opening) {
    const TemporaryFolder home;
    auto started = drive::World::start({.launch = {FolderPaths::under(home.path(), installedResourceFolder())},
                                        .clients = opening.clients,
                                        .network = drive::NetworkKind::standin});
    if (!started) return state.SkipWithError(started.error().c_str());
    drive::World& world = **started;
    drive::Client& client = world.client(1);
    const auto run = [&](const std::string& line) {
        const auto answer = drive::execute(world, line);
        if (answer && !(*answer)["ok"].asBool().value_or(false)) state.SkipWithError((line + " failed").c_str());
        return !state.error_occurred();
    };
    // Frames follow each other no sooner than the game's frame loop lets them, so that the pictures decoded ahead have
    // the time that they would have in the game while a screen waits for them.
    auto due = std::chrono::steady_clock::now();
    const auto drawnFrame = [&] {
        std::this_thread::sleep_until(due);
        due = std::max(due, std::chrono::steady_clock::now() - frameTime) + frameTime;
        world.frame();
        const auto start = std::chrono::steady_clock::now();
        client.renderer().drawAndFinish();
        return client.lastFrameMs() + msSince(start);
    };
    if (!std::ranges::all_of(opening.setUp, run)) return;
    // The renderer starts on the first drawing, which is not the opening's to pay for.
    for (int i = 0; i < steadyFrames; ++i) drawnFrame();

    double worst = 0;
    double steady = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (!std::ranges::all_of(opening.open, run)) return;
        const auto start = std::chrono::steady_clock::now();
        if (opening.goesTo) client.stage().scenes.gotoScene(opening.scene);
        worst = msSince(start) + drawnFrame();
        for (int limit = 30 * Stage::framesPerSecond; opening.scene && --limit > 0;) {
            if (client.stage().scenes.currentName() == opening.scene) break;
            worst = drawnFrame();
        }
        for (int i = 1; i < openingFrames; ++i) worst = std::max(worst, drawnFrame());
        steady = 0;
        for (int i = 0; i < steadyFrames; ++i) steady += drawnFrame() / steadyFrames;
    }
    state.counters["firstMs"] = worst;
    state.counters["steadyMs"] = steady;
    state.counters["ratio"] = worst / steady;
}

const bool registered = [] {
    static const std::vector<Opening> all = openings();
    for (const Opening& opening : all) {
        benchmark::RegisterBenchmark(("FirstFrame/" + std::string(opening.name)).c_str(), FirstFrame, opening)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace
}  // namespace brambek
