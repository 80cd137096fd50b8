/*
 * Feeds chat markup to parseMessage and compares the blocks it returns, field by field, with
 * expected ones. It then passes parsed picture sizes to imageBox to check how they fit a given
 * width.
 */
#include "screens/friends/markup.h"

#include <gtest/gtest.h>

namespace brambek::friends {
namespace {

constexpr auto text = Block::Kind::text;
constexpr auto image = Block::Kind::image;
constexpr auto link = Block::Kind::link;

TEST(Markup, ParsesIntoBlocks) {
    // Malformed tags decide many of these cases. An img tag without a size vanishes but the text
    // after it stays, so "a[img=p]b|1x1]" gives "ab|1x1]", and markup inside a link is kept as raw
    // text.
    const std::pair<std::string_view, std::vector<Block>> cases[] = {
        {"", {}},
        {" [b=1] [/b] ", {}},
        {"one#N#two", {{text, "one\ntwo"}}},
        {"[color=red]a[/color][b]b[/b]", {{text, "a[b]b"}}},
        {"a[img=p|640x320]b", {{text, "a"}, {image, "p", "", {640, 320}}, {text, "b"}}},
        {"[img=p|100x50|http://a]", {{image, "p", "http://a", {100, 50}}}},
        {"[img=p|100x50http://a]", {{image, "p", "http://a", {100, 50}}}},
        {"a[img=p]b|1x1]", {{text, "ab|1x1]"}}},
        {"[url=u][img=p|1x1]#N#[/url][img=q|2x2]", {{link, "[img=p|1x1]#N#", "u"}, {image, "q", "", {2, 2}}}},
        {"[img=q|2x2][url=u]a[/url]b[/url]", {{image, "q", "", {2, 2}}, {link, "a", "u"}, {text, "b"}}},
        {"[url=u]never closed", {{text, "never closed"}}},
        {"[url=]a[/url]", {{text, "a"}}},
        {"[[img=[", {{text, "[[img=["}}},
    };
    for (const auto& [message, blocks] : cases) EXPECT_TRUE(parseMessage(message) == blocks) << message;
}

TEST(Markup, PicturesShrinkInProportionAndNeverGrow) {
    const auto boxOf = [](const std::string& size) {
        return imageBox(parseMessage("[img=p|" + size + "]").at(0).size, 380);
    };
    // 380 / 640 is 0.59375, and 320 times that is 190.
    EXPECT_EQ(boxOf("640x320"), Vec2(380, 190));
    EXPECT_EQ(boxOf("100x50"), Vec2(100, 50));
    EXPECT_EQ(boxOf("0x50"), Vec2());
    // Sixty digits of height must still end at the limit, not at infinity or NaN.
    EXPECT_NEAR(boxOf("300x" + std::string(60, '9')).y, tallestImage, 0.01);
}

}  // namespace
}  // namespace brambek::friends
