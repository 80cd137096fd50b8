/*
 * Edits the typed text and leaves the keyboard focus to the stage, so hasFocus() just asks whether
 * the stage's focused field is this one. type() and backspace() change the text first and then
 * emit `edited`, while submit() only emits.
 */
#include "engine/text_field.h"

#include "base/strings.h"
#include "engine/stage.h"

namespace brambek {
namespace {

/// Far beyond anything that the game asks for; it only keeps a huge paste out.
constexpr std::size_t maxBytes = 16'384;

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7f;
}

}  // namespace

std::string TextField::shownText() const {
    if (!isSecure) return text_;
    std::string dots;
    for (auto count = utf8Length(text_); count > 0; --count) dots += "•";
    return dots;
}

void TextField::focus() {
    stage().setKeyboardFocus(this);
}

void TextField::blur() {
    if (hasFocus()) stage().setKeyboardFocus(nullptr);
}

bool TextField::hasFocus() const {
    return stage().keyboardFocus() == this;
}

void TextField::type(std::string_view typed) {
    // Refuses the whole input rather than cutting it, which could split a UTF-8 character. Control
    // bytes count here too.
    if (text_.size() + typed.size() > maxBytes) return;
    std::ranges::remove_copy_if(typed, std::back_inserter(text_), isControl);
    edited.emit(EditPhase::editing);
}

void TextField::backspace() {
    if (text_.empty()) return;
    // Cuts by characters, as one may take several bytes.
    text_ = utf8Substring(text_, 0, utf8Length(text_) - 1);
    edited.emit(EditPhase::editing);
}

void TextField::submit() {
    edited.emit(EditPhase::submitted);
}

}  // namespace brambek
