/*
 * Checks where the layout helpers put words, rows and slices, mostly by exact coordinates, so that
 * a change in spacing or anchoring shows up as a number. Nodes are placed by their centres here,
 * which is why a row or frame laid out around the origin has negative coordinates on its left.
 */
#include "toolkit/layout.h"

#include "base/problems.h"
#include "engine/sprite.h"
#include "tests/toolkit/bare_game.h"
#include "toolkit/nine_slice.h"
#include "toolkit/rich_text.h"

namespace brambek {
namespace {

using Layout = BareGame;

TEST_F(Layout, RichTextBreaksAtMarkersAndAtItsWidth) {
    const auto linesOf = [&](std::string_view text) {
        std::vector<float> lines;
        // With a line height of 1, a word's y is simply the number of its line.
        for (const Text* word : textBreaker(screen(), {.text = text, .width = 120, .lineheight = 1})) {
            lines.push_back(word->y);
        }
        return lines;
    };
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"  ", {}}, {"a  b", {0, 0}}, {"#N# a ##N## ##N b", {1, 3}}, {"a.#N#", {0}}, {"wwww wwww i", {0, 1, 1}}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(linesOf(text), lines) << text;
}

TEST_F(Layout, RichTextAlignsAndHighlightsValuesWithoutReadingThem) {
    // The value itself looks like a line break, and must be shown as it is.
    const auto words = textBreaker(screen(), {.text = "No. ##N1##!",
                                              .width = 400,
                                              .align = Align::right,
                                              .wordspacing = 6,
                                              .replaces = {{"##N1##", "#N#"}},
                                              .replacecolor = ink::red});
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1]->text(), "#N#!");
    EXPECT_EQ(words[0]->fill, ink::cream);
    EXPECT_EQ(words[1]->fill, ink::red);
    // The word spacing of 6 is also counted after the last word, so it ends at 400 - 6.
    EXPECT_NEAR(words[1]->screenBounds().right, 394, 0.01);
}

TEST_F(Layout, TextsShrinkToTheirRoomAndGrowBack) {
    Label& label = screen().addLabel({.text = "A rather long nickname", .maxWidth = 100});
    EXPECT_NEAR(label.screenBounds().width(), 100, 0.01);
    label.setKey("yes");
    EXPECT_EQ(label.xScale, 1);

    RichText& block =
        screen().addRichText({.text = "one two three four five six seven", .width = 150, .maxHeight = 60});
    EXPECT_LE(block.height(), 60);
    EXPECT_NEAR(block.screenBounds().center().y, 0, 0.01);
}

TEST_F(Layout, ARowStandsEdgeToEdge) {
    Shape& first = screen().newRect({}, {40, 10});
    Shape& second = screen().newRect({}, {60, 10});
    createAndAlignHorizontalGroup(screen(), {}, {first, second});
    // The widths add up to 100, so the row runs from -50 to 50.
    EXPECT_EQ(Vec2(first.x, second.x), Vec2(-30, 20));
    createAndAlignHorizontalGroup(screen(), {}, {first, {second, 10}}, Align::right);
    // The row now ends at 0: the second spans -60 to 0, then come the gap of 10 and the first,
    // centred at -90.
    EXPECT_EQ(Vec2(first.x, second.x), Vec2(-90, -30));
}

TEST_F(Layout, AFrameWithUnequalCornersStretchesOnlyItsMiddle) {
    const NineSlice& cloud = screen().addFrame({.image = "images/story-mode/sliced-cloud", .size = {370, 200}});
    EXPECT_EQ(cloud.localBounds(), (Rect{-185, -100, 185, 100}));
    EXPECT_EQ(cloud.child(0).screenBounds().size(), Vec2(142, 87));
    // The middle begins where the first corner ends: -185 + 142 = -43 and -100 + 87 = -13. The
    // opposite corner keeps 60 by 53.
    EXPECT_EQ(cloud.child(4).screenBounds(), (Rect{-43, -13, 125, 47}));
}

TEST_F(Layout, AMissingSheetOrFrameIsReportedAndNotFatal) {
    const std::size_t before = game.problems.list().size();
    screen().addSheetFrame("masti", "trump-stars-def");
    EXPECT_EQ(game.problems.list().size(), before + 1);
    screen().addFrame({.image = "images/no-such-frame"}).setSize({10, 10});
    screen().addSprite("no-such-animation").play();
    games.wait(100);
}

}  // namespace
}  // namespace brambek
