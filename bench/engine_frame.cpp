/*
 * Measures a frame of a crowded stage, first up to the painted list of quads and then with the
 * drawing itself. Both benchmarks build the same stage and leave its first work outside the timed
 * loop. The global allocation functions are replaced so that the first benchmark can also report
 * how often its frames allocate.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>

#include "base/problems.h"
#include "engine/picture.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/painter.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/headless.h"

namespace {

// Each thread has its own count, so what other threads allocate stays out of the difference taken
// around a frame.
thread_local std::size_t allocations = 0;

}  // namespace

// Replaced for the whole program, as the only way to see every allocation.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace brambek {
namespace {

constexpr PixelSize surface{1366, 768};

/// 300 moving, turning cards and 50 texts, one of which changes with every frame.
struct BusyStage {
    BusyStage() {
        for (int i = 0; i < 300; ++i) {
            const std::string path = "images/cards/covers/" + std::to_string(1 + i % 8) + ".png";
            // A grid of 25 columns and 12 rows: card 26 shows 3.png and stands in column 1 of row
            // 1, at 110, 115.
            Picture& card = stage.root().newImage(path, {60 + i % 25 * 50, 60 + i / 25 * 55}, Vec2{64, 100});
            card.rotation = static_cast<float>(i * 7);
            card.animate({.time = 10'000'000, .x = card.x + 30, .rotation = card.rotation + 1e5f});
        }
        for (int i = 0; i < 50; ++i) {
            Text& text =
                stage.root().newText("Взятки игрока: " + std::to_string(i), {140 + i % 5 * 270, 40 + i / 5 * 72}, {});
            if (i == 0) text.onFrame([this, &text] { text.setText(std::to_string(++count % 1000)); });
        }
    }

    // The order of these members matters: the platform is made from `headless`, and the stage from
    // the platform and `problems`, so the stage is built after them and destroyed before them.
    HeadlessPlatform headless{FolderPaths::under(std::filesystem::temp_directory_path(), installedResourceFolder())};
    Platform platform = headless.platform();
    Problems problems;
    Stage stage{platform, problems, {surface.width, surface.height}};
    int count = 0;
};

void EngineFrame(benchmark::State& state) {
    BusyStage busy;
    Painter painter(busy.stage);
    const auto frame = [&] {
        busy.stage.frame();
        benchmark::DoNotOptimize(painter.paint(surface).quads.data());
    };
    for (int warmUp = 0; warmUp < 200; ++warmUp) frame();

    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        frame();
        allocated += allocations - before;
    }
    // The sum over all iterations, not a mean: 2 allocations a frame over 500 iterations show as
    // 1000.
    state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);

void EngineDraw(benchmark::State& state) {
    BusyStage busy;
    OffscreenRenderer renderer(busy.stage, surface);
    if (!renderer.drawAndFinish()) return state.SkipWithError("no OpenGL ES");
    for (auto _ : state) {
        busy.stage.frame();
        renderer.drawAndFinish();
    }
}
BENCHMARK(EngineDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brambek
