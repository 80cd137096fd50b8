#pragma once
/// The actions that list and claim daily, level and season rewards.

#include "protocol/action.h"

namespace brambek::protocol::actions {

inline constexpr Action getLevelRewards{"getLevelRewards", mainGateway, {"userid", "app"}};

/// `id` names what is claimed: a visual, a level, a season.
constexpr Action claim(std::string_view name) {
    return {name, mainGateway, {"userid", "id", signature}, signs("userid", "id"), changesAccount};
}
inline constexpr Action getPremiumCard = claim("getPremiumCard");
inline constexpr Action getLeveLootBoxRewards = claim("getLeveLootBoxRewards");
inline constexpr Action rewardsAccepted = claim("rewardsAccepted");

}  // namespace brambek::protocol::actions
