/*
 * Works out how many items stand for a reward and where each is, and how large, at a given
 * progress from 0 to 1. The functions keep no state: they read a `FlightConfig`, normally one from
 * the table below, so a caller may ask for a progress in whatever order it likes. Position and
 * scale are shaped so that their extra motion fades out at both ends, which makes an item start
 * and land exactly where its path says.
 */
#include "toolkit/flight_plan.h"

namespace brambek {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
// The part of the remaining way that the pull takes off at its full strength.
constexpr float magnetPower = 0.7f;
constexpr int fewestSharedItems = 4;

// The formulas below divide by values from here: `magnetStart` must stay below 1, and `minVisual`
// above 0 and below `topAmount`.
constexpr PerReward<FlightConfig> configs{
    .coins = {.asset = "images/results/flying-coin",
              .color = {1, 0.76f, 0.2f},
              .itemSize = {86, 87},
              .delayStep = 60,
              .duration = 780,
              .arcHeight = 150,
              .spread = 110,
              .startScale = 0.45f,
              .midScaleBoost = 0.22f,
              .finishScale = 0.4f,
              .trailEveryFrames = 4,
              .sparkleEveryFrames = 7,
              .magnetStart = 0.68f,
              .wiggleAmplitude = 16,
              .wiggleFrequency = 1.4f,
              .minVisual = 7,
              .maxVisual = 18,
              .topAmount = 2'000'000,
              .startSound = "sounds/rewards/coin_start.wav",
              .finishSound = "sounds/rewards/coin_finish.wav",
              .tickSound = "sounds/rewards/coin_tick.wav",
              .tickMinDelay = 20},
    .crystals = {.asset = "images/shop-new/crystal",
                 .color = {0.2f, 0.82f, 1},
                 .itemSize = {53, 71},
                 .delayStep = 110,
                 .duration = 840,
                 .arcHeight = 175,
                 .spread = 95,
                 .startScale = 0.75f,
                 .midScaleBoost = 0.3f,
                 .finishScale = 0.6f,
                 .trailEveryFrames = 3,
                 .sparkleEveryFrames = 5,
                 .magnetStart = 0.7f,
                 .wiggleAmplitude = 13,
                 .wiggleFrequency = 1.7f,
                 .minVisual = 4,
                 .maxVisual = 12,
                 .topAmount = 50,
                 .startSound = "sounds/rewards/crystal_start.wav",
                 .finishSound = "sounds/rewards/crystal_finish.wav",
                 .tickSound = "sounds/rewards/crystal_tick.wav",
                 .tickMinDelay = 10},
};

// Quick at first and slow at the end: half of the progress gives 0.875.
float outCubic(float progress) {
    return 1 - std::pow(1 - progress, 3.0f);
}

}  // namespace

const FlightConfig& flightConfig(RewardType type) {
    return configs[type];
}

int getVisualCount(const FlightConfig& config, std::int64_t amount, int packsOfType) {
    if (amount <= 0) return 0;
    auto count = static_cast<double>(amount);
    if (amount > config.minVisual) {
        const auto top = static_cast<double>(config.topAmount);
        const double share = std::log(std::min(count, top) / config.minVisual) / std::log(top / config.minVisual);
        count = std::round(config.minVisual + (config.maxVisual - config.minVisual) * share);
    }
    // Packs of one type share the screen, so each shows fewer items: 11 become 8 with two packs
    // and 7 with three. The lower bound can exceed the amount: a pack of 1 still shows 4.
    if (packsOfType < 2) return static_cast<int>(count);
    return std::max(fewestSharedItems, static_cast<int>(std::round(count * (packsOfType == 2 ? 0.75 : 0.6))));
}

Vec2 FlightPath::positionAt(const FlightConfig& config, float progress) const {
    float along = (1 - std::cos(pi * progress)) / 2;
    // The pull starts from zero, so the item doesn't jump when it sets in. For coins at 0.84 it
    // closes about 61% of what is left of the way.
    if (progress > config.magnetStart) {
        along += (1 - along) * outCubic((progress - config.magnetStart) / (1 - config.magnetStart)) * magnetPower;
    }
    const float left = 1 - along;
    const Vec2 onCurve = start * (left * left) + control * (2 * left * along) + finish * (along * along);

    const Vec2 line = finish - start;
    // Without a direction there is no sideways, and the division below would be by zero.
    if (line.length() == 0) return onCurve;
    // The second sine is zero at both ends, so the wiggle can't move the start or the finish.
    const float wiggle = std::sin(2 * pi * config.wiggleFrequency * progress + wigglePhase) * config.wiggleAmplitude *
                         std::sin(pi * progress);
    return onCurve + Vec2{-line.y, line.x} * (wiggle / line.length());
}

// Coins halfway: about 0.41 from the ease plus the full boost of 0.22, so about 0.63.
float flightScaleAt(const FlightConfig& config, float progress) {
    return std::lerp(config.startScale, config.finishScale, outCubic(progress)) +
           std::sin(pi * progress) * config.midScaleBoost;
}

}  // namespace brambek
