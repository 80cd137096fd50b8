/*
 * Builds the shared members from the setup, lets each feature add itself in list order, and from
 * then on moves the clock forward and announces each step.
 */
#include "standin/core.h"

#include "standin/features/features.h"

namespace brambek::standin {

Core::Core(Setup setup)
    : settings(std::move(setup.settings)),
      readResource(std::move(setup.readResource)),
      sendMail(std::move(setup.sendMail)),
      calendar{setup.unixMs},
      random(setup.seed),
      store(setup.databasePath) {
    for (const auto add : features) add(*this);
}

void Core::advanceTo(std::int64_t unixMs) {
    if (unixMs <= calendar.unixMs) return;
    const std::int64_t lastSecond = calendar.unixSeconds();
    calendar.unixMs = unixMs;
    tick.emit();
    // A step from 1999 ms to 2000 ms emits this and one from 2000 to 2999 does not; a jump over
    // several seconds emits it once.
    if (calendar.unixSeconds() != lastSecond) everySecond.emit();
}

}  // namespace brambek::standin
