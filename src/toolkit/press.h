/// How everything that can be tapped answers a tap.
#pragma once

#include "engine/node.h"

namespace brambek {

/// Milliseconds from the release of a button to its action.
inline constexpr int pressTime = 250;

/// The press animation: `target` is locked, shrinks and springs back, and then is unlocked and `onCompleted` runs.
/// Nothing runs if the target has gone by then.
void push(Node& target, Callback onCompleted = {});

/// Calls `action` when a touch ends on `node` while it is not locked, and takes every other phase too. Inside a
/// scroll view, a finger that moves away is handed over to that view.
void onRelease(Node& node, Callback action);

}  // namespace brambek
