#pragma once
/// How a scripted run is set up.

#include <cstdint>

#include "app/launch.h"
#include "platform/device.h"

namespace brambek::drive {

enum class NetworkKind { none, standin, real };

struct Options {
    Launch launch;
    /// Each game gets a copy, with the identifier of its own home.
    DeviceFacts device;
    std::uint64_t seed = 1;
    int clients = 1;
    NetworkKind network = NetworkKind::none;
    /// Follow the wall clock instead of a virtual one.
    bool realtime = false;
    /// The virtual clock starts at one fixed moment rather than now.
    bool fixedStart = true;
};

}  // namespace brambek::drive
