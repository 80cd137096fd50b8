/*
 * Stamps each low-memory warning with two clocks and later tells whether the last one is still
 * fresh. A new warning replaces the stamp and so restarts the window.
 */
#include "shell/memory_warning_handler.h"

#include "base/log.h"
#include "platform/clock.h"

namespace brambek {

MemoryWarningHandler::MemoryWarningHandler(const Clock& clock, bool exitOnSuspend, bool isSimulator)
    : clock_(clock), exitOnSuspend_(exitOnSuspend), lowMemoryTimeoutInSeconds_(isSimulator ? 10 : 30) {}

void MemoryWarningHandler::onMemoryWarning() {
    logWarning("Memory warning received!");
    lastLowMemoryTimestamp_ = Stamp{clock_.unixSeconds(), clock_.monotonicMs()};
}

bool MemoryWarningHandler::hasRecentWarning() const {
    if (!lastLowMemoryTimestamp_) return false;
    // Both ages must be below the limit. If the wall clock is set back an hour, its difference
    // turns negative and passes, but the monotonic one still ends the window after 30 seconds.
    return clock_.unixSeconds() - lastLowMemoryTimestamp_->unixSeconds < lowMemoryTimeoutInSeconds_ &&
           clock_.monotonicMs() - lastLowMemoryTimestamp_->monotonicMs < lowMemoryTimeoutInSeconds_ * 1000.0;
}

}  // namespace brambek
