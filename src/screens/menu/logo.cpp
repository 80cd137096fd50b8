/*
 * Shows the logo with a parallax effect and lets puffs of smoke rise from it. One breath starts at
 * once and others follow at a fixed period; each breath is a short series of puffs. A puff is a
 * picture of its own with random size, path and turn, and it removes itself when its animation
 * ends, so nothing keeps track of it.
 */
#include "screens/menu/logo.h"

#include "base/random.h"
#include "shell/translation.h"
#include "toolkit/effects.h"

namespace brambek::menu {
namespace {

constexpr Vec2 logoSize{842, 295.5};
constexpr Vec2 smokeSource{-48, 24};
constexpr Vec2 puffSize{296, 296};
/// Scales the size and the travel of every puff.
constexpr float aspectFactor = 0.6f;

constexpr int breathPeriod = 4600;
constexpr int puffInterval = 110;
constexpr int burstTime = 260;
constexpr int riseTime = 900;

}  // namespace

// The language code is part of the name: "en" gives "images/logo-en-619x219.png". A new language
// needs this picture, and for `Logo` also the depth picture with "-d-" in its name.
std::string logoImage(const Shell& shell) {
    return "images/logo-" + shell.translation.lang + "-619x219.png";
}

Logo::Logo(Game& game, Vec2 at) : View(game) {
    moveTo(at);
    const std::string image = logoImage(game);
    const std::string depth = "images/logo-" + game.translation.lang + "-d-619x219.jpg";
    addParallaxEffect(
        addPicture({.image = image, .size = logoSize}),
        {.paint1 = image, .paint2 = depth, .amount = 0.035f, .speed = 1.2f, .dirX = 0.25f, .edge = 0.0001f});
    breathe();
    every(breathPeriod, [this] { breathe(); });
}

void Logo::breathe() {
    createSmokePuff();
    every(
        puffInterval, [this] { createSmokePuff(); }, 2);
}

void Logo::createSmokePuff() {
    const auto roll = [this](int low, int high) { return static_cast<float>(game.random.between(low, high)); };
    // The bounds are percentages, reduced by `aspectFactor`: 35 to 50 becomes a scale of 0.21 to
    // 0.3.
    const auto rollScale = [&](int low, int high) { return roll(low, high) / 100 * aspectFactor; };

    Picture& puff = addPicture({.image = "images/smoke.png",
                                .at = smokeSource,
                                .size = puffSize,
                                .scale = rollScale(35, 50),
                                .alpha = 0,
                                .rotation = roll(0, 360),
                                .blend = Blend::screen});
    // Puffs start flatter than they are wide, and grow a little rounder while they rise.
    puff.yScale *= 0.65f;

    const float midScale = rollScale(75, 95);
    // Kept in a variable because the rise below starts from this point.
    const Vec2 burstEnd = smokeSource + Vec2{roll(26, 42), roll(8, 144)} * aspectFactor;
    puff.animate({.time = burstTime,
                  .to = burstEnd,
                  .alpha = 0.6f,
                  .xScale = midScale,
                  .yScale = midScale * 0.65f,
                  .easing = Easing::outQuad});

    const float endScale = rollScale(160, 230);
    // Both animations are set up together, and the delay makes this one begin when the burst ends.
    // A puff therefore lasts 260 + 900 = 1160.
    puff.animate({.time = riseTime,
                  .delay = burstTime,
                  .to = burstEnd + Vec2{roll(-18, 18), roll(-90, -55)} * aspectFactor,
                  .alpha = 0,
                  .xScale = endScale,
                  .yScale = endScale * 0.75f,
                  .rotation = puff.rotation + roll(-35, 35),
                  .easing = Easing::outQuad,
                  .onComplete = [&puff] { puff.remove(); }});
}

}  // namespace brambek::menu
