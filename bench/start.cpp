#include <benchmark/benchmark.h>

#include "tests/support/temporary_folder.h"
#include "tools/drive/world.h"

namespace brambek {
namespace {

/// From nothing to the intro's first frame, with an empty home.
void Start(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const TemporaryFolder home;
        const auto world =
            drive::World::start({.launch = {FolderPaths::under(home.path(), installedResourceFolder())}});
        if (!world) return state.SkipWithError(world.error().c_str());
        (*world)->frame();
    }
}

BENCHMARK(Start)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brambek
