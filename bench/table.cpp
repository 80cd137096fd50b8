/*
 * Measures frames of a real game table, once up to the painted quads and once with the drawing.
 * The driver plays a game by itself until a fixed kind of position comes up, then stops, and the
 * benchmarks repeat the stage's frames from there. Both check that the position was reached before
 * they touch the stage.
 */
#include <benchmark/benchmark.h>

#include "engine/render/offscreen_renderer.h"
#include "engine/render/painter.h"
#include "engine/stage.h"
#include "tests/support/temporary_folder.h"
#include "tools/drive/driver.h"
#include "tools/drive/table_sight.h"
#include "tools/drive/world.h"

namespace brambek {
namespace {

constexpr PixelSize surface{1366, 768};

/// The offline table in its third trick, waiting for the user with cards on the table and the hints showing.
class MidDeal {
public:
    MidDeal() {
        auto started = drive::World::start({.launch = {FolderPaths::under(home_.path(), installedResourceFolder())}});
        if (!started) return;
        world_ = std::move(*started);
        for (const char* line : {"setting show_hints 1", "scene game", "autoplay on"}) drive::execute(*world_, line);
        ready_ = world_->until([this] { return isUsersFollow(); }, 600'000);
        // From here nobody plays for the user, so the table stays at this turn while the frames
        // are measured.
        drive::execute(*world_, "autoplay off");
    }

    bool isReady() const { return ready_; }
    // Only to be called when isReady() is true, since there is no world if the start failed.
    Stage& stage() const { return world_->client(1).stage(); }

private:
    bool isUsersFollow() const {
        const table::InspectableTable* table = drive::shownTable(world_->client(1).game());
        if (!table || table->playableCards().empty()) return false;
        const table::TableReport report = table->report();
        const auto taken = std::ranges::count(report.cards, rules::InPlay::taken, &rules::CardRow::inPlay);
        // Two full tricks have been taken, and a step above 1 means that the user follows in the
        // third instead of leading it.
        return taken == 2 * rules::seatCount && report.state.turnStep > 1;
    }

    // Declared before the world, so that the folder outlives the game that runs in it.
    TemporaryFolder home_;
    std::unique_ptr<drive::World> world_;
    bool ready_ = false;
};

void TableFrame(benchmark::State& state) {
    const MidDeal table;
    if (!table.isReady()) return state.SkipWithError("the table did not come up");
    Painter painter(table.stage());
    painter.paint(surface);
    for ([[maybe_unused]] auto iteration : state) {
        table.stage().frame();
        benchmark::DoNotOptimize(painter.paint(surface).quads.data());
    }
}
BENCHMARK(TableFrame)->Unit(benchmark::kMillisecond);

void TableDraw(benchmark::State& state) {
    const MidDeal table;
    if (!table.isReady()) return state.SkipWithError("the table did not come up");
    OffscreenRenderer renderer(table.stage(), surface);
    if (!renderer.drawAndFinish()) return state.SkipWithError("no OpenGL ES");
    for ([[maybe_unused]] auto iteration : state) {
        table.stage().frame();
        renderer.drawAndFinish();
    }
}
BENCHMARK(TableDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brambek
