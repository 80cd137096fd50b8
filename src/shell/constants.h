#pragma once
/// Values that are fixed for a release and shared by many features.

#include <array>
#include <string_view>

#include "protocol/constants.h"

namespace brambek {

inline constexpr std::string_view appName = "Brambek";
inline constexpr std::string_view appVersion = "1.0.0";

using protocol::appID;
using protocol::gameVersionOnline;
using protocol::newsFormat;

/// The visuals that every player owns.
inline constexpr int defaultFace = 10;
inline constexpr int defaultBack = 12;
inline constexpr int defaultBoard = 1;

/// A kind of level-reward chest. `name` is a translation key.
struct LootBox {
    int colorHue;
    int glowHue;
    std::string_view name;
};

inline constexpr std::array<LootBox, 5> lootBoxData{{
    {0, 0, "level_rewards_chest1"},
    {200, 210, "level_rewards_chest2"},
    {330, 340, "level_rewards_chest3"},
    {120, 30, "level_rewards_chest4"},
    {270, 330, "level_rewards_chest5"},
}};

}  // namespace brambek
