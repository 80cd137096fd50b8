/*
 * Draws a plate with the current level, the next one, a bar and a counter, and animates gains on
 * it. The bar is not resized: its fill slides under a mask to the place that `fillX` computes.
 * `showGain` plays the plain gain, and `showBonus` then swaps the fill and goes on from where it
 * stands. The level and its limit are fixed at construction, so the bar stops at full when a gain
 * passes the next level.
 */
#include "screens/rewards/level_block.h"

#include "base/numbers.h"
#include "screens/common/lights.h"
#include "screens/rewards/tier_look.h"
#include "shell/levels.h"
#include "toolkit/avatar.h"
#include "toolkit/gold_text.h"
#include "toolkit/layout.h"

namespace brambek::rewards {
namespace {

constexpr float barWidth = 399;
constexpr Vec2 barAt{0, -18};
constexpr Vec2 counterAt{0, 38};
constexpr float levelX = 276;
constexpr float badgeScale = 1.9f;

// Rounded up, because a plain gain can be a fraction: 100 / 3 is written as 34.
std::string experienceText(double experience) {
    return toText(std::ceil(experience));
}

// The resting scale is read at the call, so the ribbon, for example, returns to its 0.8 and not to
// 1.
void pulse(Node& node, int delay, Callback atLargest = {}) {
    swell(node,
          {.factor = 1.1, .time = 150, .delay = delay, .atLargest = std::move(atLargest), .restingScale = node.xScale});
}

}  // namespace

LevelBlock::LevelBlock(Game& game, std::int64_t experience)
    : View(game), level(showLevel(experience, true)), nextLevelAt(showExpForLevel(level + 1)) {
    addPicture({.image = "images/level_up/plate"});
    addLevel(level, -levelX);
    nextBadge_ = &addLevel(level + 1, levelX);
    nextBadge_->effect = Effect::greyscale();
    nextBadge_->alpha = 0.8f;

    addPicture({.image = "images/level_up/bar-bg", .at = barAt});
    bar_ = &addView(barAt);
    bar_->setMask("images/level_up/bar-mask.png");
    fill_ = &addFill("images/level_up/bar-fill", fillX(static_cast<double>(experience)));
    counter_ = &addView(counterAt);
    writeCounter(static_cast<double>(experience));
}

Picture& LevelBlock::addLevel(int number, float x) {
    Label& word = addLabel({.text = "LVL", .size = 28, .font = BEBASBOLD, .color = ink::muted});
    Label& figure = addLabel({.text = toText(number), .size = 36, .font = BEBASBOLD, .color = ink::gold});
    createAndAlignHorizontalGroup(*this, {x, counterAt.y}, {{word, 0, 2}, {figure, 6}});
    Picture& badge = getRankImage(*this, {x, barAt.y}, number, true);
    badge.setScale(badgeScale);
    return badge;
}

Picture& LevelBlock::addFill(std::string_view image, float x) {
    return bar_->addPicture({.image = image, .at = {x, 0}});
}

float LevelBlock::fillX(double experience) const {
    const auto start = static_cast<double>(showExpForLevel(level));
    // Halfway, say 150 between 100 and 200, gives (0.5 - 1) * 399 = -199.5; an empty bar is at
    // -399 and a full one at 0. The least span of 1 avoids a division by zero.
    const double span = std::max(static_cast<double>(nextLevelAt) - start, 1.0);
    return barWidth * static_cast<float>(std::clamp((experience - start) / span, 0.0, 1.0) - 1);
}

// The update callback keeps its own pointer to this fill, because `showBonus` makes `fill_` point
// to another picture.
void LevelBlock::slideFill(double total, int delay) {
    // The overshoot must not pull the fill's far end into the bar.
    fill_->animate(
        {.time = 1000, .delay = delay, .x = fillX(total), .easing = Easing::outBack, .onUpdate = [fill = fill_](float) {
             fill->x = std::min(fill->x, 0.0f);
         }});
}

void LevelBlock::writeCounter(double experience) {
    const auto word = [this](const std::string& text, Color color) -> Label& {
        return counter_->addLabel({.text = text, .size = 34, .font = BEBASBOLD, .color = color});
    };
    // The old words have to go first, since `word` adds the new ones to the same node.
    counter_->removeChildren();
    createAndAlignHorizontalGroup(*counter_, {},
                                  {word("XP", ink::green),
                                   {word(experienceText(experience), ink::cream), 8},
                                   {counter_->addPicture({.image = "images/level_up/level-up-icon"}), 4},
                                   word(" / " + toText(nextLevelAt), ink::muted)});
}

void LevelBlock::raiseCounter(double total, int delay) {
    // The text changes when the counter is at its largest, so the pulse covers the jump in the
    // figure.
    pulse(*counter_, delay, [this, total] { writeCounter(total); });
}

// The label appears at 700 ms, flies to the counter from 1,500 and fades from 1,700, just as the
// counter begins to pulse; at 2,300 it has arrived and is removed. The bar follows from 2,800 to
// 3,800.
void LevelBlock::showGain(double gain, double total) {
    GoldText& label = addGoldText(
        {.text = "+" + experienceText(gain), .at = barAt, .size = 58, .font = BEBASBOLD, .hexColor = "FFE066"});
    label.alpha = 0;
    label.animate({.time = 500, .delay = 700, .alpha = 1});
    label.animate({.time = 800, .delay = 1500, .to = counterAt, .scale = 0.6, .easing = Easing::outQuad});
    label.animate({.time = 600, .delay = 1700, .alpha = 0, .onComplete = [&label] { label.remove(); }});
    raiseCounter(total, 1700);
    slideFill(total, 2800);
}

void LevelBlock::showBonus(int premiumType, double total) {
    // The place is read before the old fill is removed, so the premium fill takes over there
    // without a jump.
    const float x = fill_->x;
    fill_->remove();
    fill_ = &addFill("images/level_up/bar-fill-premium", x);
    ribbon_ = addPicture({.image = tierLook(premiumType).ribbon(), .at = barAt + Vec2{0, -26}, .scale = 0.8});
    slideFill(total, 700);
    raiseCounter(total, 700);
    pulse(*ribbon_, 800);
}

void LevelBlock::lightNextLevel() {
    // The badge grows from 1.9 to 2.28, gets its colours at the peak and then settles back.
    nextBadge_->animate({.time = 300, .scale = badgeScale * 1.2f, .onComplete = [this] {
                             nextBadge_->effect = {};
                             nextBadge_->alpha = 1;
                             nextBadge_->animate({.time = 200, .scale = badgeScale});
                         }});
}

}  // namespace brambek::rewards
