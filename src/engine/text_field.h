/// A hidden text field: it takes the keyboard, and its owner draws what has been typed.
#pragma once

#include <string>
#include <string_view>

#include "engine/group.h"

namespace brambek {

enum class EditPhase { began, editing, submitted, ended };

class TextField : public Group {
public:
    explicit TextField(Stage& stage) : Group(stage) {}

    bool isSecure = false;

    const std::string& text() const { return text_; }
    /// Sends no event.
    void setText(std::string text) { text_ = std::move(text); }
    /// The text as it may be shown: a dot for each character when it is secure.
    std::string shownText() const;

    /// Takes the keyboard from the field that has it.
    void focus();
    /// Gives the keyboard up. "ended" follows with the next frame.
    void blur();
    bool hasFocus() const;

    /// What the keyboard does to the focused field. Control characters are dropped.
    void type(std::string_view typed);
    void backspace();
    void submit();

    Signal<EditPhase> edited;

private:
    std::string text_;
};

}  // namespace brambek
