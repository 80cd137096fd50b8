/// The clock by which all gold texts move in step.
#pragma once

#include <string_view>

#include "base/lifetime.h"

namespace brambek {

struct Shell;

/// Sent once a frame.
struct ElapsedSec {
    static constexpr std::string_view name = "elapsedSec";
    /// Seconds since the game started.
    double value = 0;
};

class CustomEffects : public Owner {
public:
    explicit CustomEffects(Shell& shell);
};

}  // namespace brambek
