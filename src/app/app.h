#pragma once
/// One running game: it owns the stage, the stores and every service. Several can live in one process.

#include <cstdint>
#include <memory>

#include "base/result.h"
#include "platform/bitmap.h"
#include "platform/platform.h"

namespace brambek {

struct Config;
struct Game;

struct AppOptions {
    PixelSize screen{1366, 768};
    std::uint64_t seed = 0;
    /// How many times larger the user can make the window. Pictures are chosen to be sharp at that size.
    float largestZoom = 1;
};

class App {
public:
    /// Opens the stores, runs the start-up and begins the intro, without waiting for the network. The caller then
    /// feeds `game().stage` with frames and input. What `platform` refers to must outlive the game.
    static Result<std::unique_ptr<App>> start(Platform platform, const Config& config, const AppOptions& options);
    ~App();

    Game& game();
    /// The game has asked to be ended.
    bool wantsToExit() const;

private:
    struct Parts;
    explicit App(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace brambek
