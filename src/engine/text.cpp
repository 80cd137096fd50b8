/*
 * Keeps a text with its measured layout. Setters only mark the layout stale and layout() measures
 * when next asked, so several changes in a row cost one measurement.
 */
#include "engine/text.h"

#include "engine/stage.h"

namespace brambek {

Text::Text(Stage& stage, std::string_view text, TextStyle style)
    : Node(stage, NodeKind::text), text_(text), style_(std::move(style)) {}

void Text::setText(std::string_view text) {
    // The same text again keeps the layout.
    if (text == text_) return;
    text_ = text;
    stale_ = true;
}

void Text::setStyle(TextStyle style) {
    style_ = std::move(style);
    stale_ = true;
}

void Text::setFontSize(float size) {
    style_.size = size;
    stale_ = true;
}

const TextLayout& Text::layout() const {
    if (std::exchange(stale_, false)) stage().fonts.layOut(text_, style_, layout_);
    return layout_;
}

}  // namespace brambek
