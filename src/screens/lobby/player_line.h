/// A player as both boards of the lobby name them: the badge of their rank, their nickname, and their level.
#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"

namespace brambek {
class Builder;
}

namespace brambek::lobby {

struct PlayerLine {
    std::string_view name;
    /// Six hexadecimal digits.
    std::string nameColor;
    std::int64_t experience = 0;
    /// Of the badge.
    Vec2 at;
    float badgeScale = 1;
    float size = 23;
    /// A wider nickname is scaled down to this.
    float nameWidth = 0;
    Color levelColor;
};

/// Returns the x at which the line ends.
float addPlayerLine(const Builder& into, const PlayerLine& line);

}  // namespace brambek::lobby
