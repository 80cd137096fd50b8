/*
 * Every change of text clears the key and applies the stored width again.
 */
#include "toolkit/label.h"

#include "shell/translation.h"
#include "toolkit/layout.h"

namespace brambek {

void Label::setText(std::string_view text) {
    Text::setText(text);
    key.clear();
    setMaxWidth(maxWidth_);
}

void Label::setKey(std::string_view translationKey) {
    // Copied first, as the argument may view `key` itself, which `setText` clears.
    std::string newKey(translationKey);
    setText(translation_[newKey]);
    key = std::move(newKey);
}

void Label::setMaxWidth(float width) {
    maxWidth_ = width;
    if (width > 0) brambek::setMaxWidth(*this, width);
}

}  // namespace brambek
