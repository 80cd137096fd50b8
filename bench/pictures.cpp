#include <benchmark/benchmark.h>

#include "platform/bitmap.h"
#include "platform/files.h"

namespace brambek {
namespace {

/// One of the lobby's pictures, decoded from memory: its background, and its largest PNG.
void PictureDecode(benchmark::State& state, const char* name) {
    const auto file = readWholeFile(installedResourceFolder() + "/" + name);
    if (!file) return state.SkipWithError("the picture is missing");
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(decodeImage(*file));
}

BENCHMARK_CAPTURE(PictureDecode, jpeg, "images/netplay/bg.jpg")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PictureDecode, png, "images/netplay/leaderboard.png")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brambek
