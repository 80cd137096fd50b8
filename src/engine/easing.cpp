#include "engine/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace brambek {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float overshoot = 1.70158f;

/// The "in" form of each family, in the order of `Easing`. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 7> families{
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * ((overshoot + 1) * t - overshoot); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
};

}  // namespace

float ease(Easing easing, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (easing == Easing::linear) return t;
    const int index = static_cast<int>(easing) - static_cast<int>(Easing::inQuad);
    const auto in = families[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace brambek
