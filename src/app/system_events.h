#pragma once
/// What the game as a whole does when the system suspends it, resumes it or runs short of memory.

#include "base/lifetime.h"

namespace brambek {

enum class SystemEvent;
struct Shell;

class SystemEvents : public Owner {
public:
    explicit SystemEvents(Shell& shell);

    bool wantsToExit() const { return wantsToExit_; }

private:
    void onSystemEvent(SystemEvent event);
    void onSuspend();
    void handleLowMemory();

    Shell& shell_;
    bool wantsToExit_ = false;
};

}  // namespace brambek
