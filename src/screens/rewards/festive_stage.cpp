/*
 * Builds the festive scenery out of the ordinary page background and header, plus an additively
 * blended light that starts invisible and fades in.
 */
#include "screens/rewards/festive_stage.h"

#include "engine/sprite.h"
#include "screens/common/page.h"

namespace brambek::rewards {

void addCurtains(const Builder& into) {
    addPageBackground(into, "images/results/bg.jpg");
}

void addSuitsHeader(const Builder& into, std::string_view titleKey) {
    // Higher than a page's, to leave room for what is celebrated.
    constexpr float headerLine = -334;
    addPageHeader(into, titleKey, headerLine);
}

Sprite& addChestLight(const Builder& into, Vec2 at, int delay) {
    Sprite& light = into.addSprite("chest_light", at);
    // The anchor lies at 94.4% of the height, so `at` marks a point near the bottom and the
    // threefold scale stretches the rays mostly upwards.
    light.anchorY = 0.944f;
    light.setScale(3);
    light.blendMode = Blend::add;
    light.alpha = 0;
    light.play();
    light.animate({.time = 800, .delay = delay, .alpha = 1});
    return light;
}

}  // namespace brambek::rewards
