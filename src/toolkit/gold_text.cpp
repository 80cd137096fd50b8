/*
 * Builds one text out of stacked copies: a blurred shadow at the bottom, eight dark copies shifted
 * around the centre as an outline, and the filled main text on top. The main text is the last in
 * `layers_`, and measuring, fitting and colouring all go through it. Each `ElapsedSec` event
 * stores the time and rebuilds the fill from mode, base colour and time, so a change of mode or
 * colour only has to set its field and call `applyEffect`.
 */
#include "toolkit/gold_text.h"

#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "toolkit/colors.h"
#include "toolkit/custom_effects.h"
#include "toolkit/layout.h"

namespace brambek {
namespace {

constexpr int stillMode = 0;
constexpr int shineMode = 1;
constexpr int waveMode = 3;
constexpr int liquidMode = 10;
constexpr double briskSpeed = 1.5;
constexpr double fullTurn = 2 * std::numbers::pi;

constexpr Color shadowColor{0.05f, 0.02f, 0.01f};
constexpr Color outlineColor{0.12f, 0.055f, 0.015f};
// The diagonals are shortened to a length of about 1.06, so the outline is nearly as thick there
// as on the sides.
constexpr Vec2 outlineDirections[] = {{-1, 0},        {1, 0},        {0, -1},       {0, 1},
                                      {-0.75, -0.75}, {0.75, -0.75}, {-0.75, 0.75}, {0.75, 0.75}};

// In ems.
constexpr float outlineWidth = 0.04f;
constexpr float shadowDrop = 0.08f;
constexpr float shadowBlur = 0.095f;
constexpr float shadowHeight = 1.8f;

int modeOfTier(int premiumType) {
    if (premiumType == premiumTier || premiumType == vipTier) return shineMode;
    return premiumType == eliteTier ? liquidMode : stillMode;
}

}  // namespace

// The order of the layers matters: what is added later lies on top, and `main()` takes the last
// one. It also can't be called before the first layer exists, and `fit` needs it.
GoldText::GoldText(Game& game, const GoldTextSpec& spec)
    : View(game),
      shadow_(add<Snapshot>(Vec2{0, shadowHeight * spec.size})),
      maxWidth_(spec.maxWidth),
      base_(spec.hexColor.empty() ? Effect::gold : hexToColor(spec.hexColor)) {
    const std::string_view text = textOrKey(spec.text, spec.key);
    const TextStyle style{std::string(spec.font), spec.size};
    const auto addLayer = [&](Vec2 at, Color color) {
        layers_.push_back(&newText(text, at, style, color));
        layers_.back()->anchorX = spec.anchorX;
    };

    moveTo(spec.at);
    shadow_.y = shadowDrop * spec.size;
    shadow_.effect = Effect::blur(shadowBlur * spec.size, shadowBlur * spec.size);
    // This text gets no `anchorX`; `fit` centres the shadow on the main text's box instead.
    layers_.push_back(&shadow_.newText(text, {}, style, shadowColor));
    for (const Vec2 direction : outlineDirections) addLayer(direction * (outlineWidth * spec.size), outlineColor);
    addLayer({}, {});
    main().key = spec.key;

    fit();
    // A premium type, when given, wins over the animation mode.
    setMode(spec.premiumType ? modeOfTier(*spec.premiumType) : spec.animationMode);
    game.eventDispatcher.on<ElapsedSec>(*this, [this](const ElapsedSec& elapsed) {
        seconds_ = elapsed.value;
        applyEffect();
    });
}

// All layers must change together, or the outline and shadow would show the old words. The key is
// dropped because the text no longer comes from it.
void GoldText::setNewText(std::string_view text) {
    if (text == main().text()) return;
    for (Text* layer : layers_) layer->setText(text);
    main().key.clear();
    fit();
}

void GoldText::setNewColor(std::string_view hex) {
    base_ = hexToColor(hex);
    applyEffect();
}

void GoldText::setPremiumType(int level) {
    setMode(modeOfTier(level));
}

// The shadow gets one em more than the text's width, half on each side, as room for the blur. The
// scale is set on the whole view, so all layers shrink alike.
void GoldText::fit() {
    const Rect box = main().localBounds();
    shadow_.x = box.center().x;
    shadow_.width = box.width() + main().style().size;
    shadow_.invalidate();
    if (maxWidth_ > 0) setMaxWidth(*this, maxWidth_);
}

void GoldText::setMode(int mode) {
    mode_ = mode;
    if (mode == shineMode || mode == waveMode) speed_ = briskSpeed;
    applyEffect();
}

void GoldText::applyEffect() {
    // Wraps the time before it is narrowed to float, so a long session doesn't cost the motion its
    // precision.
    const auto phase = [this](double period, double rate = 1) {
        return static_cast<float>(std::fmod(seconds_ * speed_ * rate, period));
    };
    Effect& effect = main().effect;
    switch (mode_) {
        // The band starts and ends 0.4 of the text's width outside it.
        case shineMode: effect = Effect::goldShine(base_, phase(1.8, 1.8 / fullTurn) - 0.4f); break;
        case waveMode: effect = Effect::goldWave(base_, phase(fullTurn)); break;
        case liquidMode: effect = Effect::goldGradientLiquid(base_, phase(60)); break;
        // A mode without a case of its own, such as 0, goes to the gradient as a number and
        // doesn't move with time.
        default: effect = Effect::goldGradient(static_cast<float>(mode_), base_);
    }
}

GoldText& makeGoldText(const Builder& into, const GoldTextSpec& spec) {
    return into.target().add<GoldText>(into.game, spec);
}

}  // namespace brambek
