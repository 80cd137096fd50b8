#pragma once
/// Where every feature logs its usage events, whether or not an analytics client is there to hear them.

#include <string_view>

#include "base/signal.h"

namespace brambek {

class Analytics {
public:
    void logEvent(std::string_view name) const { logged.emit(name); }

    Signal<std::string_view> logged;
};

}  // namespace brambek
