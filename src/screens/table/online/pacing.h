#pragma once
/// The waits between the steps of what a table is showing, and whether messages and touches must wait for it.

#include "base/lifetime.h"
#include "engine/timers.h"

namespace brambek::table {

class Pacing {
public:
    explicit Pacing(Timers& timers) : timers_(timers) {}

    bool isCardsDrawing() const { return isCardsDrawing_; }

    void after(int delay, Callback step) { timers_.after(steps_, delay, std::move(step)); }

    /// Until `release`.
    void hold() {
        release_.reset();
        isCardsDrawing_ = true;
    }

    void holdFor(int time) {
        hold();
        timers_.after(release_, time, [this] { release(); });
    }

    void release() {
        release_.reset();
        isCardsDrawing_ = false;
    }

    /// Drops every step that is still to come.
    void cut() {
        steps_.reset();
        release();
    }

private:
    Timers& timers_;
    bool isCardsDrawing_ = false;
    Scope steps_;
    Scope release_;
};

}  // namespace brambek::table
