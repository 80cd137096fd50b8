/*
 * Checks text from layout to pixels. The layout tests call the stage's fonts directly and compare
 * line counts, sizes and glyphs; the drawing tests put a Text on the stage, take a shot and count
 * bright pixels in chosen boxes. Font trouble is expected to end up in the list of problems while
 * a layout still comes back.
 */
#include "tests/engine/drawing_test.h"

namespace brambek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextTest : public DrawingTest {
protected:
    TextLayout layOut(std::string_view text, TextStyle style = {}) {
        TextLayout layout;
        stage.fonts.layOut(text, style, layout);
        return layout;
    }

    /// How many pixels of `box` are at least `level` bright.
    static int countLit(const Bitmap& shot, Rect box, int level = 128) {
        // The right and bottom edges are left out, so boxes that share an edge count no pixel
        // twice. Only red is compared, which is enough for white text.
        int count = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) count += shot.at(x, y).r >= level;
        }
        return count;
    }
};

// A width of 0 means no wrapping. An empty text is still one line, and a final line break opens
// another, so the second case has four: two words, the blank between them and the blank at the
// end. Blanks at a break take no width, a hyphen allows a break, and a word wider than the line is
// split by letters.
TEST_F(TextTest, BreaksLines) {
    const float twoWords = layOut("один два").size.x;
    const struct {
        const char* text;
        float width;
        int lines;
    } cases[] = {
        {"", 0, 1},
        {"один\n\nдва\r\n", 0, 4},
        {"один два", twoWords, 1},
        {"один два", twoWords - 1, 2},
        {"один два      один два ", twoWords, 2},
        {"один-два-один", twoWords + 20, 2},
        {"слово", 1, 5},
        {"bad \xff bytes \xd0", 0, 1},
    };
    for (const auto& each : cases) EXPECT_EQ(layOut(each.text, {.width = each.width}).lines, each.lines) << each.text;
}

TEST_F(TextTest, MeasuresFractionalSizesAndAligns) {
    const Vec2 size = layOut("Козырь", {.size = 20}).size;
    // 20.5 / 20 = 1.025, so the width has to grow by the fraction and not jump to a whole size.
    EXPECT_NEAR(layOut("Козырь", {.size = 20.5f}).size.x, size.x * 1.025f, 0.01f);
    EXPECT_GT(layOut("Козырь ", {.size = 20}).size.x, size.x);
    // With a width given, the layout is as wide as asked, and the first glyph starts at 300 less
    // the natural width.
    const TextLayout right = layOut("Козырь", {.size = 20, .width = 300, .align = Align::right});
    EXPECT_EQ(right.size, Vec2(300, size.y));
    EXPECT_NEAR(right.glyphs[0].at.x, 300 - size.x, 0.01f);
}

TEST_F(TextTest, FallsBackForWhatAFaceLacks) {
    for (const PlacedGlyph& glyph : layOut("Я1₽№♠中ไ", {.font = "BebasNeueBold"}).glyphs)
        EXPECT_NE(glyph.glyph, 0u);
    EXPECT_THAT(problems.list(), IsEmpty());
    EXPECT_EQ(layOut("abc", {.font = "Nameless"}).size, layOut("abc").size);
    EXPECT_THAT(problems.list(), ElementsAre("missing font: Nameless"));
}

TEST_F(TextTest, WithoutAnyUsableFontThereAreBoxes) {
    headless.files.write("fonts/PTS55F.ttf", Folder::temporary, "not a font");
    // Uses the temporary folder as the resources, so the only file found at that font's path is
    // the damaged one written above.
    Files broken(FolderPaths::under(home.path(), headless.files.root(Folder::temporary)));
    TextLayout layout;
    Fonts(broken, problems).layOut("да", {}, layout);
    EXPECT_EQ(layout.glyphs.size(), 2u);
    EXPECT_THAT(problems.list(), testing::Contains("damaged font: fonts/PTS55F.ttf"));
}

TEST_F(TextTest, CyrillicIsDrawnWithinItsBox) {
    Text& text = root.newText("П", {100, 100}, {.font = "PTSansCaptionBold", .size = 40});
    const Bitmap shot = shoot();
    // Equal counts mean that no lit pixel lies outside the text's own bounds.
    EXPECT_EQ(countLit(shot, {0, 0, 200, 200}), countLit(shot, text.screenBounds()));
    EXPECT_EQ(countLit(shot, {98, 100, 102, 120}), 0) << "open below";
    // The strip is 4 pixels wide, so more than 12 lit pixels means that the bar is over three rows
    // thick.
    EXPECT_GT(countLit(shot, {98, 80, 102, 95}), 12) << "a bar on top";
    EXPECT_GT(countLit(shot, {85, 100, 97, 110}), 40) << "a leg";
}

TEST_F(TextTest, StaysSharpWhenMagnifiedAndSurvivesAFullAtlas) {
    Text& text = root.newText("ШИРОКАЯ электрификация", stage.center(), {.size = 20});
    const Bitmap before = shoot();
    // Twelve sizes are drawn, from 40 down to about 2.2. Only the first four, above 15, are tested
    // for sharpness: over 80% of the pixels touched must be almost fully lit, which blurred edges
    // would prevent.
    for (float scale = 40; scale > 2; scale /= 1.3f) {
        text.setScale(scale);
        const Bitmap shot = shoot();
        const Rect screen = Rect::at({}, stage.size());
        if (scale > 15) {
            EXPECT_GT(countLit(shot, screen, 250), countLit(shot, screen, 5) * 0.8) << scale;
        }
    }
    text.setScale(1);
    // Back at the first size the shot must match pixel for pixel, whatever the large glyphs did to
    // the atlas.
    EXPECT_TRUE(shoot().pixels == before.pixels);
}

TEST_F(TextTest, AnEffectSpansTheWholeString) {
    Text& text = root.newText("ШШШШШШШШ", {300, 100}, {.size = 30});
    const int whole = countLit(shoot(), text.screenBounds());
    text.effect = Effect::linearWipe(0.5f);
    const Bitmap shot = shoot();
    // The text is centred on x = 300, so half a wipe leaves four whole letters on the left and
    // none on the right. A wipe applied letter by letter would leave lit pixels on both sides.
    EXPECT_NEAR(countLit(shot, {0, 0, 300, 200}), whole / 2, whole / 20);
    EXPECT_EQ(countLit(shot, {300, 0, 600, 200}), 0);
}

}  // namespace
}  // namespace brambek
