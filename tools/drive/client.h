#pragma once
/// One game of a scripted run, with the device that it runs on.

#include <memory>
#include <string>
#include <vector>

#include "base/random.h"
#include "base/result.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "tools/drive/link.h"
#include "tools/drive/options.h"

namespace brambek {
class App;
class CurlHttp;
class OffscreenRenderer;
class Stage;
struct Game;
}  // namespace brambek

namespace brambek::drive {

class World;

class Client : public Owner {
public:
    Client(World& world, FolderPaths folders, std::uint64_t seed);
    ~Client();

    /// Starts the game on what its home holds. One that is running is killed first, with no chance to say goodbye.
    Result<> start();
    /// False once it has asked to exit, or has failed to start again.
    bool isRunning() const;

    /// A restart makes a new one, so do not keep these.
    Game& game() const;
    Stage& stage() const;
    OffscreenRenderer& renderer() const { return *renderer_; }

    void frame();
    /// What this game's last frame cost on the wall clock, without the other games' share of it or the stand-in's.
    double lastFrameMs() const { return lastFrameMs_; }
    /// The place is in content units.
    void input(const InputEvent& event);
    /// Whether the finger is down.
    bool isTouching() const { return touching_; }
    /// Of every start so far.
    std::vector<std::string> problems() const;

    Files files;
    ScriptedDevice device;
    SilentAudio audio;
    /// Unused on the real network.
    Link link;
    /// Owns whatever plays this game's tables by itself.
    Scope autoplay;

private:
    void awaitReplies();

    World& world_;
    Random random_;
    bool touching_ = false;
    double lastFrameMs_ = 0;
    std::unique_ptr<CurlHttp> realHttp_;
    std::unique_ptr<Tcp> realTcp_;
    std::vector<std::string> earlierProblems_;
    std::unique_ptr<App> app_;
    std::unique_ptr<OffscreenRenderer> renderer_;
};

}  // namespace brambek::drive
