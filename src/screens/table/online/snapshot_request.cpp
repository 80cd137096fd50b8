/*
 * Sends a request at once and repeats it by timer until it is answered, paused or out of attempts.
 */
#include "screens/table/online/snapshot_request.h"

#include "engine/sprite.h"

namespace brambek::table {
namespace {

constexpr Vec2 indicatorInset{100, 100};

}  // namespace

SnapshotRequest::SnapshotRequest(View& layer, std::optional<int> attempts, Callback send, Callback giveUp)
    : layer_(layer), attempts_(attempts), send_(std::move(send)), giveUp_(std::move(giveUp)) {}

void SnapshotRequest::syncGame() {
    ++syncRetries_;
    // The call is counted before the check, so with a limit of 3 the fourth one gives up. The
    // count, the timer and the indicator are cleared before giveUp_ runs.
    if (attempts_ && syncRetries_ > *attempts_) {
        syncGameSuccess();
        return giveUp_();
    }
    Stage& stage = layer_.stage();
    // Calls come from this timer as well as from outside, so a running one is kept, not doubled.
    if (!stage.timers.isRunning(syncTimer_)) syncTimer_ = layer_.every(retryTime, [this] { syncGame(); });
    if (!syncGameIndicator_) syncGameIndicator_ = layer_.addLoader(stage.size() - indicatorInset);
    send_();
}

void SnapshotRequest::syncGameSuccess() {
    syncRetries_ = 0;
    safeRemove(syncGameIndicator_);
    pause();
}

void SnapshotRequest::pause() {
    layer_.stage().timers.cancel(syncTimer_);
}

}  // namespace brambek::table
