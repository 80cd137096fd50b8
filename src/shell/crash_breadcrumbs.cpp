/*
 * Where breadcrumbs are available, announces each step and keeps the newest hundred.
 */
#include "shell/crash_breadcrumbs.h"

namespace brambek {

void CrashBreadcrumbs::leaveBreadcrumb(std::string text) {
    constexpr std::size_t longestTrail = 100;
    if (!available_) return;
    // Listeners come first, since the move below gives the text away.
    left.emit(text);
    if (trail_.size() == longestTrail) trail_.pop_front();
    trail_.push_back(std::move(text));
}

}  // namespace brambek
