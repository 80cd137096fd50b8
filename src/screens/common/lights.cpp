/*
 * Makes glowing pictures that are added to the light behind them, and gives nodes a pulsing scale.
 * A single beat is two animations queued on the node, and a throb is such beats chained through
 * their completion.
 */
#include "screens/common/lights.h"

#include "base/random.h"

namespace brambek {

Picture& addFlare(const Builder& into, Vec2 at) {
    return into.addPicture({.image = "images/daily-reward/flare-add", .at = at, .blend = Blend::add});
}

Picture& addFlickeringFlare(const Builder& into, Vec2 at, Flicker sizes) {
    Picture& flare = addFlare(into, at);
    // The given delay is only the upper limit; a random one up to it keeps neighbouring flares out
    // of step.
    sizes.startDelay = into.game.random.between(0, sizes.startDelay);
    flicker(into.game.random, flare, sizes);
    return flare;
}

Picture& addTurningGlow(const Builder& into, Vec2 at, float size) {
    constexpr int quarterTurnTime = 60'000;
    Picture& glow = into.addPicture(
        {.image = "images/level_up/glow-add.jpg", .at = at, .size = Vec2{size, size}, .blend = Blend::add});
    // A full turn takes four quarter turns, 240,000 in all, and then repeats.
    glow.animate({.time = 4 * quarterTurnTime, .rotation = 360, .iterations = endless});
    return glow;
}

void swell(Node& node, Swell beat) {
    node.animate({.time = beat.time,
                  .delay = beat.delay,
                  .scale = beat.restingScale * beat.factor,
                  .onComplete = std::move(beat.atLargest)});
    // Starts when the growth ends: with a delay of 100 and a time of 300, the node grows until 400
    // and shrinks until 700.
    node.animate({.time = beat.time,
                  .delay = beat.delay + beat.time,
                  .scale = beat.restingScale,
                  .onComplete = std::move(beat.onComplete)});
}

void throb(Node& node, float factor, int time, int pause) {
    // Each beat starts the next when it completes, so the pause also comes before the first.
    const auto again = [=, &node] { throb(node, factor, time, pause); };
    swell(node, {.factor = factor, .time = time, .delay = pause, .onComplete = again});
}

}  // namespace brambek
