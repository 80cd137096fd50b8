/// A box to type into: a hidden field takes the keyboard, and a label with a caret mirrors it.
#pragma once

#include "toolkit/view.h"

namespace brambek {

class TextField;
enum class EditPhase;

/// A tap gives it the keyboard, unless it `isLocked`; Enter gives the keyboard up. An edit that would make the text
/// longer than its limit is undone.
class TextEntry : public View {
public:
    TextEntry(Game& game, const TextEntrySpec& spec);

    const std::string& text() const { return text_; }
    /// Sends no signal.
    void setText(std::string text);

    /// From now on a text that is wider than the box is scaled down to it, not scrolled.
    void shrinkToFit();

    void focus();
    void blur();
    bool hasFocus() const;

    Signal<> began;
    Signal<> changed;
    /// Enter was pressed; `ended` follows.
    Signal<> submitted;
    /// It has lost the keyboard, for whatever reason.
    Signal<> ended;

private:
    void onEdit(EditPhase phase);
    void refresh();
    void placeCaret();

    Vec2 box_;
    Align align_;
    std::size_t maxLength_;
    std::string text_;
    TextField& field_;
    Clip& clip_;
    Label& placeholder_;
    Label& mirror_;
    Shape& caret_;
};

}  // namespace brambek
