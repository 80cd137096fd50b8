/// The markup of chat messages: [img=name|640x320|link], [url=link]text[/url], and #N# for a line break.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace brambek::friends {

struct Block {
    enum class Kind { text, image, link };

    Kind kind = Kind::text;
    /// For an image, the name of its picture.
    std::string text{};
    /// As the sender wrote it. An image may have none.
    std::string link{};
    Vec2 size{};

    bool operator==(const Block&) const = default;
};

/// Other tags are dropped from the text, and so is a text of nothing but white space.
std::vector<Block> parseMessage(std::string_view text);
bool messageHasTags(const std::vector<Block>& blocks);

inline constexpr float tallestImage = 640;
/// The room that a picture of the declared size gets: in proportion, and never enlarged. Empty for an empty one.
Vec2 imageBox(Vec2 declared, float width);

}  // namespace brambek::friends
