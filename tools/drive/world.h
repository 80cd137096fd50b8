#pragma once
/// Games side by side on one clock, with or without the stand-in.

#include <functional>
#include <memory>
#include <vector>

#include "base/result.h"
#include "base/signal.h"
#include "platform/clock.h"
#include "tools/drive/client.h"
#include "tools/drive/options.h"

namespace brambek::drive {

class World {
public:
    /// Every game has begun its intro, and no frame has run.
    static Result<std::unique_ptr<World>> start(Options options);
    ~World();

    const Options& options() const { return options_; }
    /// Counted from 1.
    Client& client(int number) const { return *clients_.at(static_cast<std::size_t>(number - 1)); }
    int clientCount() const { return static_cast<int>(clients_.size()); }
    /// Null when there is none.
    standin::Core* standin() const { return standin_.get(); }

    Clock& clock();
    /// Null when the run follows the wall clock.
    VirtualClock* virtualClock() { return options_.realtime ? nullptr : &virtualClock_; }
    /// Milliseconds of frames run so far.
    double time() const;

    /// One frame of every game. On the wall clock it first sleeps until the frame is due.
    void frame();
    void wait(double ms);
    /// Runs frames until `condition` holds. False when it still does not after `limitMs`.
    bool until(const std::function<bool()>& condition, double limitMs);

    /// After each frame: the place for whatever plays a game by itself. Its listeners must not run frames.
    Signal<> framed;

private:
    explicit World(Options options);
    Result<> startStandin();
    void sleepUntilFrameIsDue();

    Options options_;
    SystemClock systemClock_;
    VirtualClock virtualClock_;
    std::uint64_t frames_ = 0;
    double nextFrameDueMs_ = 0;
    std::unique_ptr<standin::Core> standin_;
    std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace brambek::drive
