#pragma once
/// The check that it is the game's server which answers, and not some network's log-in page.

#include "base/lifetime.h"

namespace brambek {

struct Services;

/// Calls `then` a moment after the base address has answered the ping, and never otherwise.
void whenServerAnswers(Services& services, const Owner& owner, Callback then);

}  // namespace brambek
