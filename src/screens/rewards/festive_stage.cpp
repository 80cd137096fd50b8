#include "screens/rewards/festive_stage.h"

#include "engine/sprite.h"
#include "toolkit/layout.h"
#include "toolkit/view.h"

namespace brambek::rewards {
namespace {

constexpr float curtainsWidth = 1366;
constexpr float headerY = -334;
/// For a button beside the header.
constexpr float cornerRoom = 108;

constexpr std::pair<std::string_view, float> suits[] = {{"images/results/trephi", -305},
                                                        {"images/results/chervi", -252},
                                                        {"images/results/piki", 252},
                                                        {"images/results/bubi", 305}};

}  // namespace

void addCurtains(const Builder& into) {
    const Vec2 size{std::max(into.game.stage.width(), curtainsWidth), Stage::contentHeight};
    into.addPicture({.image = "images/results/bg.jpg", .size = size});
}

void addSuitsHeader(const Builder& into, std::string_view titleKey) {
    View& header = into.addView({0, headerY});
    header.addPicture({.image = "images/results/header-bg"});
    for (const auto& [image, x] : suits) header.addPicture({.image = image, .at = {x, 0}, .scale = 0.85});
    header.addTitle(titleKey, {0, -2}, 430, 42);
    setMaxWidth(header, into.game.stage.width() - 2 * cornerRoom);
}

Sprite& addChestLight(const Builder& into, Vec2 at, int delay) {
    Sprite& light = into.addSprite("chest_light", at);
    light.anchorY = 0.944f;
    light.setScale(3);
    light.blendMode = Blend::add;
    light.alpha = 0;
    light.play();
    light.animate({.time = 800, .delay = delay, .alpha = 1});
    return light;
}

}  // namespace brambek::rewards
