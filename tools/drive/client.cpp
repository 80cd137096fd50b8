/*
 * Runs one game on a scripted device and advances it frame by frame. `start` builds the app and
 * its renderer on the client's files and network, and may be called again to restart the game on
 * the same files. Problems are carried over from one start to the next. Without real time, each
 * frame also waits for network replies and disk writes, so that the outcome does not depend on the
 * machine's speed.
 */
#include "tools/drive/client.h"

#include <chrono>

#include "app/app.h"
#include "base/problems.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/stage.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/posix_tcp.h"
#include "services/downloads.h"
#include "shell/device_identity.h"
#include "toolkit/game.h"
#include "tools/drive/patient_tcp.h"
#include "tools/drive/world.h"

namespace brambek::drive {

Client::Client(World& world, FolderPaths folders, std::uint64_t seed)
    : files(std::move(folders)), link(world.standin()), world_(world), random_(seed) {
    const Options& options = world.options();
    device.deviceFacts = options.device;
    device.deviceFacts.language = options.launch.lang.value_or(options.device.language);
    if (options.network == NetworkKind::real) {
        realHttp_ = std::make_unique<CurlHttp>();
        if (options.realtime) {
            realTcp_ = std::make_unique<PosixTcp>();
        } else {
            realTcp_ = std::make_unique<PatientTcp>();
        }
    }
}

// Defined here because the header only declares the types that the unique pointers have to delete.
Client::~Client() = default;

Result<> Client::start() {
    // Collected before the app is dropped, since its list goes with it. The renderer goes before
    // the app, whose stage it was built on.
    earlierProblems_ = problems();
    renderer_.reset();
    app_.reset();

    // From here on a failure leaves no app, so `isRunning` is false.
    if (const auto fault = files.prepare()) return Failure{*fault};
    const auto identifier = identifierOfHome(files, random_.next());
    if (!identifier) return Failure{identifier.error()};
    device.deviceFacts.deviceId = *identifier;

    const Launch& launch = world_.options().launch;
    Http& http = realHttp_ ? *realHttp_ : link.http();
    Tcp& tcp = realTcp_ ? *realTcp_ : link;
    auto app =
        App::start({world_.clock(), files, http, tcp, device, audio}, launch.config, {launch.size, random_.next()});
    if (!app) return Failure{app.error()};
    app_ = std::move(*app);
    renderer_ = std::make_unique<OffscreenRenderer>(stage(), launch.size);
    return {};
}

bool Client::isRunning() const {
    return app_ && !app_->wantsToExit();
}

Game& Client::game() const {
    return app_->game();
}

Stage& Client::stage() const {
    return game().stage;
}

void Client::frame() {
    // A skipped frame then costs nothing, instead of repeating the last figure.
    lastFrameMs_ = 0;
    if (!isRunning() || stage().isSuspended()) return;
    const auto start = std::chrono::steady_clock::now();
    const double answeredMs = link.answeringMs;
    stage().frame();
    lastFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() -
                   (link.answeringMs - answeredMs);
    if (world_.options().realtime) return;
    if (realHttp_) awaitReplies();
    // Nor does the disk take any time on it.
    game().downloads.waitUntilStored();
}

/// The virtual clock stands still for a real server, so that a slow machine cannot change the order of events.
void Client::awaitReplies() {
    constexpr int longestNapMs = 50;
    // It polls again after each nap, so a request that is made in response to a reply is waited
    // for too.
    for (realHttp_->poll(); realHttp_->busy(); realHttp_->poll()) realHttp_->wait(longestNapMs);
}

void Client::input(const InputEvent& event) {
    // Tracked even when the game has exited, or a finger lifted then would count as down after a
    // restart.
    if (event.kind == InputEvent::Kind::pointerDown) touching_ = true;
    if (event.kind == InputEvent::Kind::pointerUp) touching_ = false;
    if (isRunning()) stage().input(event);
}

std::vector<std::string> Client::problems() const {
    std::vector<std::string> all = earlierProblems_;
    if (!app_) return all;
    for (const std::string& problem : game().problems.list()) {
        // A problem that returns after a restart is listed once, at its first place.
        if (std::ranges::count(all, problem) == 0) all.push_back(problem);
    }
    return all;
}

}  // namespace brambek::drive
