/// The arithmetic of flying rewards: how many items show an amount, and where one is on its way.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/geometry.h"

namespace brambek {

enum class RewardType { coins, crystals };
inline constexpr std::array rewardTypes{RewardType::coins, RewardType::crystals};

/// One `T` for coins and one for crystals.
template <class T>
struct PerReward {
    T coins{};
    T crystals{};

    constexpr T& operator[](RewardType type) { return type == RewardType::coins ? coins : crystals; }
    constexpr const T& operator[](RewardType type) const { return type == RewardType::coins ? coins : crystals; }
};

/// How the items of one reward type look and move. Times are in milliseconds.
struct FlightConfig {
    std::string_view asset;
    Color color;
    Vec2 itemSize;
    int delayStep;  ///< Between two launches of a pack.
    int duration;
    float arcHeight;
    int spread;  ///< Sideways scatter of the arc.
    float startScale, midScaleBoost, finishScale;
    int trailEveryFrames, sparkleEveryFrames;
    float magnetStart;  ///< The progress from which the counter pulls the item in.
    float wiggleAmplitude, wiggleFrequency;
    int minVisual, maxVisual;
    std::int64_t topAmount;  ///< The amount that is shown with `maxVisual` items.
    std::string_view startSound, finishSound, tickSound;
    int tickMinDelay;
};

const FlightConfig& flightConfig(RewardType type);

/// The number of items that stand for `amount` in a flight with `packsOfType` packs of this type.
int getVisualCount(const FlightConfig& config, std::int64_t amount, int packsOfType = 1);

/// The course of one item: a curve from `start` towards `control` and on to `finish`.
struct FlightPath {
    Vec2 start, control, finish;
    float wigglePhase = 0;

    Vec2 positionAt(const FlightConfig& config, float progress) const;
};

float flightScaleAt(const FlightConfig& config, float progress);

}  // namespace brambek
