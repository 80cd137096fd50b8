/// Fill effects: a shader and its four numbers, which are not clamped and which transitions can move.
#pragma once

#include <array>

#include "base/geometry.h"

namespace brambek {

enum class EffectKind {
    none,
    hue,
    saturation,
    brightness,
    greyscale,
    linearWipe,
    radialWipe,
    blur,
    inactive,
    premiumShine,
    depthParallax,
    depthParallax2,
    goldGradientLiquid,
    goldWave,
    goldShine,
    goldGradient,
};

/// Each maker takes the effect's numbers in the order of `params`.
struct Effect {
    EffectKind kind = EffectKind::none;
    std::array<float, 4> params{};

    float& angle() { return params[0]; }
    float& intensity() { return params[0]; }
    float& progress() { return params[0]; }
    float& timePhase() { return params[3]; }

    static constexpr Color gold{0.98f, 0.66f, 0.17f};

    static constexpr Effect hue(float angle) { return {EffectKind::hue, {angle}}; }
    static constexpr Effect saturation(float intensity) { return {EffectKind::saturation, {intensity}}; }
    static constexpr Effect brightness(float intensity) { return {EffectKind::brightness, {intensity}}; }
    static constexpr Effect greyscale() { return {EffectKind::greyscale}; }
    /// Shows what lies before the progress line in `direction`: nothing at 0, all at 1.
    static constexpr Effect linearWipe(float progress, float smoothness = 0, Vec2 direction = {1, 0}) {
        return {EffectKind::linearWipe, {progress, smoothness, direction.x, direction.y}};
    }
    /// Wipes away clockwise: all shows at 0, nothing at 1. It starts at the top for an `axisOrientation` of 0.25.
    static constexpr Effect radialWipe(float progress, float smoothness = 0, float axisOrientation = 0.25f) {
        return {EffectKind::radialWipe, {progress, smoothness, axisOrientation}};
    }
    /// Gaussian; the sizes are in the node's units.
    static constexpr Effect blur(float horizontal, float vertical) {
        return {EffectKind::blur, {horizontal, vertical}};
    }

    static constexpr Effect inactive(float saturated = 0.2f, float brightnessed = -0.2f) {
        return {EffectKind::inactive, {saturated, brightnessed}};
    }
    static constexpr Effect premiumShine() { return {EffectKind::premiumShine}; }
    /// These two read a depth map from the picture's `paint2`.
    static constexpr Effect depthParallax(float amount = 0.035f, float speed = 0.25f, float dirX = 1, float dirY = 0) {
        return {EffectKind::depthParallax, {amount, speed, dirX, dirY}};
    }
    static constexpr Effect depthParallax2(float amount = 0.035f, float speed = 0.25f, float dirX = 0.85f,
                                           float edge = 0.02f) {
        return {EffectKind::depthParallax2, {amount, speed, dirX, edge}};
    }
    static constexpr Effect goldGradientLiquid(Color base = gold, float timePhase = 0) {
        return {EffectKind::goldGradientLiquid, {base.r, base.g, base.b, timePhase}};
    }
    static constexpr Effect goldWave(Color base = gold, float timePhase = 0) {
        return {EffectKind::goldWave, {base.r, base.g, base.b, timePhase}};
    }
    static constexpr Effect goldShine(Color base = gold, float timePhase = 0) {
        return {EffectKind::goldShine, {base.r, base.g, base.b, timePhase}};
    }
    static constexpr Effect goldGradient(float animationMode = 0, Color base = gold) {
        return {EffectKind::goldGradient, {animationMode, base.r, base.g, base.b}};
    }
};

}  // namespace brambek
