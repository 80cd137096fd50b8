/*
 * Checks each effect against colours worked out for chosen points. One picture is given an effect,
 * drawn through the `DrawingTest` fixture and sampled; the tests go on to how effects combine with
 * alpha and tint, and to those that shift the picture by a second one, held in `paint2`.
 */
#include "tests/engine/drawing_test.h"

namespace brambek {
namespace {

using EffectsTest = DrawingTest;

TEST_F(EffectsTest, EachGivesTheColourOfItsFormula) {
    constexpr Pixel brown{204, 102, 51, 255};
    constexpr Pixel lightGold{255, 210, 58};
    constexpr Pixel darkGold{250, 168, 43};
    // Some can be followed by hand from 204, 102, 51. A hue of 120 hands each value on to the next
    // channel, giving 51, 204, 102. A brightness of 0.4 adds 102 to each, and red stops at 255.
    // Half the saturation moves each value halfway to their mean of 119.
    const struct {
        const char* name;
        Effect effect;
        int x, y;
        Pixel wanted;
    } cases[] = {
        {"hue", Effect::hue(120), 50, 50, {51, 204, 102}},
        {"saturation", Effect::saturation(0.5f), 50, 50, {162, 111, 86}},
        {"brightness", Effect::brightness(0.4f), 50, 50, {255, 204, 153}},
        {"greyscale", Effect::greyscale(), 50, 50, {120, 120, 120}},
        {"inactive", Effect::inactive(), 50, 50, {86, 65, 55}},
        {"before the wipe", Effect::linearWipe(0.5f, 0.1f), 40, 50, brown},
        {"past the wipe", Effect::linearWipe(0.5f, 0.1f), 60, 50, black},
        {"whole wipe", Effect::linearWipe(1, 0.1f), 99, 50, brown},
        {"wiped from the top", Effect::radialWipe(0.25f), 75, 25, black},
        {"not yet wiped", Effect::radialWipe(0.25f), 75, 75, brown},
        {"all wiped", Effect::radialWipe(1), 49, 5, black},
        {"premium shine", Effect::premiumShine(), 0, 0, {215, 111, 54}},
        {"gold top", Effect::goldGradient(), 50, 50, lightGold},
        {"gold bottom", Effect::goldGradient(12), 50, 51, darkGold},
        {"between modes", Effect::goldGradient(1.5f), 50, 75, darkGold},
        {"pulse", Effect::goldGradient(2), 50, 75, {255, 188, 54}},
        {"flash", Effect::goldGradient(11), 50, 83, {253, 223, 107}},
        {"in the shine", Effect::goldShine(Effect::gold, 0.769f), 50, 75, {253, 210, 92}},
        {"beside the shine", Effect::goldShine(Effect::gold, -0.4f), 50, 75, darkGold},
        {"wave trough", Effect::goldWave(Effect::gold, 4.04f + 1.5708f), 50, 90, {215, 104, 15}},
        {"liquid", Effect::goldGradientLiquid(), 3, 3, {218, 244, 169}},
    };
    // The picture covers 0 to 100 both ways, so `x` and `y` in the table read as percentages of
    // it.
    Picture& picture = addPicture(Bitmap(100, 100, brown), {50, 50});
    for (const auto& each : cases) {
        picture.effect = each.effect;
        EXPECT_THAT(shoot().at(each.x, each.y), Shows(each.wanted)) << each.name;
    }
}

TEST_F(EffectsTest, FormulasSeeStraightAlphaAndAreTintedAfterwards) {
    // Brightness works on the straight 0.4 and gives 0.8; the tint makes that 0.8, 0.4, 0, and the
    // alpha of a half then gives 102, 51, 0. Worked on colours already multiplied by alpha, red
    // would come out near 153.
    Picture& picture = addPicture(Bitmap(100, 100, {102, 102, 102, 128}), {50, 50});
    picture.effect = Effect::brightness(0.4f);
    picture.fill = {1, 0.5f, 0};
    EXPECT_THAT(shoot().at(50, 50), Shows(Pixel{102, 51, 0}));
}

TEST_F(EffectsTest, ParallaxMovesWhatIsNearAndLeavesTheMiddleDistance) {
    Picture& picture = addPicture(halves(red, blue), {50, 50});
    while (stage.now() < 1250) stage.frame();
    for (const Effect& effect : {Effect::depthParallax(0.2f, 1), Effect::depthParallax2(0.1f, 1, 1)}) {
        picture.effect = effect;
        // An even white makes the whole picture near: the border between red and blue moves from
        // 50 to somewhere between 37 and 42.
        picture.paint2 = textureOf(Bitmap(10, 10, white));
        const Bitmap near = shoot();
        EXPECT_THAT(near.at(37, 50), Shows(red));
        EXPECT_THAT(near.at(42, 50), Shows(blue));
        // Mid-grey is the middle distance, which stays put, so 48 is still left of the border.
        picture.paint2 = textureOf(Bitmap(10, 10, {128, 128, 128, 255}));
        EXPECT_THAT(shoot().at(48, 50), Shows(red));
    }
}

}  // namespace
}  // namespace brambek
