/// A paragraph laid out word by word, with line-break markers and highlighted values.
#pragma once

#include <vector>

#include "toolkit/view.h"

namespace brambek {

/// The runs of characters between any of the `separators`.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separators = " \t\n\r\f\v");

/// Draws the words into the builder's group from its origin, rightwards and down, and returns them in reading order.
/// The word "#N#" breaks the line. `at`, `anchor` and `maxHeight` are not looked at.
std::vector<Text*> textBreaker(const Builder& into, const RichTextSpec& spec);

/// The same, as a block that stands by its anchor and whose text can be changed.
class RichText : public View {
public:
    RichText(Game& game, const RichTextSpec& spec);

    void setText(std::string_view text) { show({}, text); }
    void setKey(std::string_view key) { show(key, {}); }
    void setReplaces(std::vector<Replacement> replaces) { spec_.replaces = std::move(replaces); }

    /// From the top of the first line to the bottom of the last.
    float height() const { return height_; }
    /// They are replaced when the text is.
    const std::vector<Text*>& words() const { return words_; }

private:
    void show(std::string_view key, std::string_view text);

    std::string font_;
    RichTextSpec spec_;
    std::vector<Text*> words_;
    float height_ = 0;
};

}  // namespace brambek
