#pragma once
/// Asking for a snapshot again and again, with a sign of waiting in the corner, until one comes.

#include <optional>

#include "toolkit/view.h"

namespace brambek::table {

class SnapshotRequest {
public:
    static constexpr int retryTime = 3000;

    /// After `attempts` requests in a row, if there is such a limit, the next one calls `giveUp` in place of `send`.
    SnapshotRequest(View& layer, std::optional<int> attempts, Callback send, Callback giveUp);

    void syncGame();
    void syncGameSuccess();
    /// Repeats nothing until the next `syncGame`, and so uses up no attempts while there is no connection.
    void pause();

    bool isPending() const { return syncRetries_ > 0; }

private:
    View& layer_;
    std::optional<int> attempts_;
    Callback send_;
    Callback giveUp_;
    int syncRetries_ = 0;
    TimerId syncTimer_{};
    Handle<Node> syncGameIndicator_;
};

}  // namespace brambek::table
