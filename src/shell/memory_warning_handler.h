#pragma once
/// Remembers the system's last low-memory warning for a short while.

#include <cstdint>
#include <optional>

namespace brambek {

class Clock;

class MemoryWarningHandler {
public:
    /// `exitOnSuspend`: this system is likely to kill a game that goes to the background short of memory.
    MemoryWarningHandler(const Clock& clock, bool exitOnSuspend, bool isSimulator);

    void onMemoryWarning();

    bool hasRecentWarning() const;
    bool shouldExitOnSuspend() const { return exitOnSuspend_ && hasRecentWarning(); }

private:
    /// On both clocks, so that neither a sleeping device nor a clock that is set back stretches the window.
    struct Stamp {
        std::int64_t unixSeconds;
        double monotonicMs;
    };

    const Clock& clock_;
    bool exitOnSuspend_;
    int lowMemoryTimeoutInSeconds_;
    std::optional<Stamp> lastLowMemoryTimestamp_;
};

}  // namespace brambek
