#include "tools/drive/world.h"

#include <chrono>
#include <thread>

#include "engine/stage.h"
#include "standin/core.h"
#include "standin/server/outbox.h"

namespace brambek::drive {
namespace {

/// Further behind the wall clock than this, the missed frames are given up.
constexpr double longestCatchUpMs = 1000;

/// The folder that holds "documents": the home, or the game's XDG data folder.
std::filesystem::path homeOf(const FolderPaths& folders) {
    return std::filesystem::path(folders.documents).parent_path();
}

FolderPaths foldersOfClient(const Options& options, int number) {
    const FolderPaths& common = options.launch.folders;
    // A single game uses the given folders as they are. Several get the subfolders 1, 2 and so on
    // of the home, and share the resources.
    if (options.clients == 1) return common;
    return FolderPaths::under(homeOf(common) / std::to_string(number), common.resource);
}

}  // namespace

World::World(Options options) : options_(std::move(options)) {
    // A fixed start keeps the virtual clock as it was constructed; otherwise it takes over the
    // present time and the UTC offset.
    if (options_.fixedStart) return;
    virtualClock_ = VirtualClock(systemClock_.unixMs(), systemClock_.utcOffsetSeconds(systemClock_.unixSeconds()));
}

World::~World() = default;

Result<std::unique_ptr<World>> World::start(Options options) {
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<World> world(new World(std::move(options)));
    if (world->options_.network == NetworkKind::standin) {
        if (const auto started = world->startStandin(); !started) return Failure{started.error()};
    }
    // Seeds are drawn in the order of the clients, so game 2 gets the same one whether two or five
    // games run.
    Random seeds(world->options_.seed);
    for (int number = 1; number <= world->options_.clients; ++number) {
        auto client = std::make_unique<Client>(*world, foldersOfClient(world->options_, number), seeds.next());
        if (const auto started = client->start(); !started) return Failure{started.error()};
        world->clients_.push_back(std::move(client));
    }
    return world;
}

/// Its database lies in the home too, so that a later run finds the accounts that the games remember.
Result<> World::startStandin() {
    const Config& config = options_.launch.config;
    const std::filesystem::path folder = homeOf(options_.launch.folders) / "standin";
    try {
        std::filesystem::create_directories(folder);
        standin_ = std::make_unique<standin::Core>(standin::Setup{
            .settings = {.signing = config.signing, .merchant = config.merchant, .relayDigit = config.relayDigit},
            .databasePath = folder / "standin.db",
            .readResource = [files = Files(options_.launch.folders)](
                                const std::string& name) { return files.read(name, Folder::resource); },
            .sendMail = standin::outboxIn(folder),
            .seed = ~options_.seed,
            .unixMs = clock().unixMs()});
        return {};
    } catch (const std::exception& error) {
        return Failure{fmt::format("cannot use {}: {}", folder.string(), error.what())};
    }
}

Clock& World::clock() {
    return options_.realtime ? static_cast<Clock&>(systemClock_) : virtualClock_;
}

double World::time() const {
    return static_cast<double>(frames_) * Stage::frameMs;
}

void World::frame() {
    ++frames_;
    if (options_.realtime) {
        sleepUntilFrameIsDue();
    } else {
        // The clock moves to the total time of the frames so far rather than by one frame's
        // length, so rounding errors do not add up.
        virtualClock_.advance(time() - virtualClock_.monotonicMs());
    }
    if (standin_) standin_->advanceTo(clock().unixMs());
    for (const auto& client : clients_) client->frame();
    framed.emit();
}

void World::sleepUntilFrameIsDue() {
    const double now = systemClock_.monotonicMs();
    // At 1500 ms behind, the due time is reset to now and the lost frames are dropped. After a
    // smaller delay it stays in the past, the sleep below is negative and returns at once, and
    // frames follow each other without a pause until they have caught up.
    if (now - nextFrameDueMs_ > longestCatchUpMs) nextFrameDueMs_ = now;
    nextFrameDueMs_ += Stage::frameMs;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(nextFrameDueMs_ - now));
}

void World::wait(double ms) {
    until([] { return false; }, ms);
}

// The condition is checked before each frame and once more after the last, so one that already
// holds costs no frame, and a limit of 0 only checks it.
bool World::until(const std::function<bool()>& condition, double limitMs) {
    constexpr double roundingSlack = 1e-6;
    // A part of a frame counts as a whole one. The slack keeps a quotient such as 3.0000000001,
    // meant to be 3, from costing a fourth frame.
    for (double frames = std::ceil(limitMs / Stage::frameMs - roundingSlack); !condition(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

}  // namespace brambek::drive
