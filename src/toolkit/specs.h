/// What the adders of a `Builder` are told. Name the fields you need, in the order in which they stand here.
/// A `key` or `label` is a translation key; a `text` is shown as it is. With both, the text is shown under that key.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/paint.h"
#include "engine/scroll_view.h"
#include "platform/files.h"
#include "toolkit/style.h"

namespace brambek {

struct PictureSpec {
    /// Without "@2x"; the ending may be left out.
    std::string_view image;
    Vec2 at;
    /// The natural size by default.
    std::optional<Vec2> size;
    float scale = 1;
    Vec2 anchor = anchor::center;
    float alpha = 1;
    float rotation = 0;
    Color tint;
    Blend blend = Blend::normal;
    Effect effect;
    Folder folder = Folder::resource;
};

struct LabelSpec {
    std::string_view key;
    std::string_view text;
    Vec2 at;
    float size = 26;
    std::string_view font = PTSANSCAPTION;
    Color color = ink::cream;
    Vec2 anchor = anchor::center;
    /// A wider text is scaled down to this.
    float maxWidth = 0;
    /// Lines are wrapped to this, and aligned within it.
    float wrapWidth = 0;
    Align align = Align::center;
    std::optional<Text::Shadow> shadow = dropShadow;
};

/// A marker such as "##NUMBER##", and what stands in its place.
struct Replacement {
    std::string marker;
    std::string value;
};

struct RichTextSpec {
    std::string_view key;
    std::string_view text;
    Vec2 at;
    float width = 480;
    float size = 26;
    std::string_view font = PTSANSCAPTION;
    Color color = ink::cream;
    Vec2 anchor = anchor::center;
    Align align = Align::center;
    /// Where these two are 0, they follow from `size`.
    float lineheight = 0;
    float wordspacing = 0;
    /// A higher block is set in smaller type.
    float maxHeight = 0;
    std::optional<Text::Shadow> shadow = dropShadow;
    std::vector<Replacement> replaces;
    /// Of the words in which a marker was replaced.
    std::optional<Color> replacecolor;
};

struct GoldTextSpec {
    std::string_view key;
    std::string_view text;
    Vec2 at;
    float size = 31;
    std::string_view font = PTSANSCAPTION;
    /// Six hexadecimal digits; gold by default.
    std::string_view hexColor;
    float anchorX = 0.5f;
    float maxWidth = 0;
    /// When given, it decides the animation in the place of `animationMode`.
    std::optional<int> premiumType;
    int animationMode = 0;
};

struct FrameSpec {
    /// A nine-slice sheet, such as "images/daily-reward/popup-sliced".
    std::string_view image;
    Vec2 at;
    Vec2 size{90, 90};
    /// In the place of a width: the frame spans the screen, less this much on each side.
    std::optional<float> sideMargin;
    float alpha = 1;
};

struct ButtonSpec {
    /// Empty for a button that consists of what is added to it; `size` is then the area that takes touches.
    std::string_view image;
    std::string_view label;
    std::string_view text;
    Vec2 at;
    std::optional<Vec2> size;
    float scale = 1;
    /// Where this is 0, it follows from the button's height.
    float fontSize = 0;
    std::string_view font = PTSANSCAPTION;
    Color color = ink::caption;
    Vec2 labelAt;
    /// Where this is 0, the caption keeps clear of the ornament at the button's ends.
    float labelWidth = 0;
    std::string_view icon;
    Vec2 iconAt;
    std::optional<Vec2> iconSize;
    /// No click sound.
    bool silent = false;
    /// Stays locked after it has acted.
    bool once = false;
};

struct CheckboxSpec {
    std::string_view label;
    Vec2 at;
    bool checked = false;
    float scale = 1;
    float fontSize = 24;
    float labelWidth = 0;
    /// A radio button looks round, and a tap never clears it.
    bool isRadio = false;
};

struct TextEntrySpec {
    /// A translation key, or else a plain text.
    std::string_view placeholder;
    std::string_view placeholderText;
    Vec2 at;
    /// The box that shows the text and takes the tap. Its picture is the caller's to add.
    Vec2 size{340, 56};
    float fontSize = 26;
    std::string_view font = PTSANSCAPTION;
    Color color = ink::cream;
    Align align = Align::left;
    /// In characters; 0 for any length.
    std::size_t maxLength = 0;
    bool isSecure = false;
    /// Runs over several lines.
    bool wraps = false;
};

struct ScrollSpec {
    /// Of its centre.
    Vec2 at;
    Vec2 size;
    ScrollAxis axis = ScrollAxis::vertical;
    float friction = ScrollOptions{}.friction;
    std::optional<Vec2> extent;
    float endPadding = 0;
};

}  // namespace brambek
