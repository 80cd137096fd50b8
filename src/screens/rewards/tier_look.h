/// How the three premium tiers are told apart.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "shell/levels.h"

namespace brambek::rewards {

struct TierLook {
    /// As it stands in the names of pictures.
    std::string name;
    std::string_view color;

    std::string ribbon() const { return "images/premium2/ribbon-" + name; }
};

/// No tier looks like the lowest.
inline TierLook tierLook(int premiumType) {
    if (premiumType >= eliteTier) return {"elite", "db9efb"};
    return premiumType == vipTier ? TierLook{"vip", "FFB527"} : TierLook{"prem", "9ec7c7"};
}

}  // namespace brambek::rewards
