#include "screens/common/lights.h"

#include "base/random.h"

namespace brambek {

Picture& addFlare(const Builder& into, Vec2 at) {
    return into.addPicture({.image = "images/daily-reward/flare-add", .at = at, .blend = Blend::add});
}

Picture& addFlickeringFlare(const Builder& into, Vec2 at, Flicker sizes) {
    Picture& flare = addFlare(into, at);
    sizes.startDelay = into.game.random.between(0, sizes.startDelay);
    flicker(into.game.random, flare, sizes);
    return flare;
}

Picture& addTurningGlow(const Builder& into, Vec2 at, float size) {
    constexpr int quarterTurnTime = 60'000;
    Picture& glow = into.addPicture(
        {.image = "images/level_up/glow-add.jpg", .at = at, .size = Vec2{size, size}, .blend = Blend::add});
    glow.animate({.time = 4 * quarterTurnTime, .rotation = 360, .iterations = endless});
    return glow;
}

void throb(Node& node, float scale, int pause) {
    constexpr int halfBeat = 1500;
    node.animate({.time = halfBeat, .delay = pause, .scale = scale});
    node.animate({.time = halfBeat, .delay = pause + halfBeat, .scale = 1, .onComplete = [&node, scale, pause] {
                      throb(node, scale, pause);
                  }});
}

}  // namespace brambek
