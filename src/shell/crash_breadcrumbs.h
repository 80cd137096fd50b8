#pragma once
/// The last few steps before a crash. Only Android has the service; elsewhere nothing is kept.

#include <deque>
#include <string>

#include "base/signal.h"

namespace brambek {

class CrashBreadcrumbs {
public:
    explicit CrashBreadcrumbs(bool available) : available_(available) {}

    void leaveBreadcrumb(std::string text);

    /// Oldest first.
    const std::deque<std::string>& trail() const { return trail_; }

    Signal<const std::string&> left;

private:
    bool available_;
    std::deque<std::string> trail_;
};

}  // namespace brambek
