/// A text on the screen. It is measured at once, and again after every change.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/paint.h"
#include "engine/text/text_layout.h"

namespace brambek {

/// Two copies beneath the text, one unit up and left and one unit down and right.
struct TextEmboss {
    Color shadow = Color::grey(0, 0.6f);
    Color highlight = Color::grey(1, 0.25f);
};

/// A copy beneath the text, in one colour and without its effect.
struct TextShadow {
    Vec2 offset{1, 2};
    Color color = Color::grey(0, 0.6f);
};

class Text : public Node, public Paint {
public:
    // Outside the class, so that clang can make one with `emplace()` before the class is complete.
    using Emboss = TextEmboss;
    using Shadow = TextShadow;

    Text(Stage& stage, std::string_view text, TextStyle style);

    /// The translation key that the text came from, by which scripted runs find it.
    std::string key;
    std::optional<Emboss> emboss;
    std::optional<Shadow> shadow;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setFontSize(float size);

    const TextLayout& layout() const;
    Rect localBounds() const override { return anchored(layout().size); }

private:
    std::string text_;
    TextStyle style_;
    mutable TextLayout layout_;
    mutable bool stale_ = true;
};

}  // namespace brambek
