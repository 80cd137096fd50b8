#include "engine/errors.h"

#include "base/problems.h"

namespace brambek {

void Errors::report(const std::string& message) {
    problems_.report("unhandled error: " + message);
    // A listener that fails in turn must not start a chain of reports.
    if (std::exchange(reporting_, true)) return;
    unhandledError.forEach([&](const auto& listener) { guard([&] { listener(message); }); });
    reporting_ = false;
}

}  // namespace brambek
