/// A text that keeps itself within a width.
#pragma once

#include "engine/text.h"

namespace brambek {

class Translation;

class Label : public Text {
public:
    Label(Stage& stage, const Translation& translation, std::string_view text, TextStyle style)
        : Text(stage, text, std::move(style)), translation_(translation) {}

    /// Shows a plain text, or the text of a translation key, and fits it anew.
    void setText(std::string_view text);
    void setKey(std::string_view translationKey);
    /// From now on a wider text is scaled down to `width`. At 0 the label leaves its scale alone.
    void setMaxWidth(float width);

private:
    const Translation& translation_;
    float maxWidth_ = 0;
};

}  // namespace brambek
