/*
 * Shows and edits text by keeping a keyboard field, a stored string and a visible label in step.
 * Edits arrive at onEdit, which accepts or reverts them through setText before it emits a signal.
 * Every change of text or focus ends in refresh, which places the label and then the caret that
 * depends on it.
 */
#include "toolkit/text_entry.h"

#include "base/strings.h"
#include "engine/text_field.h"
#include "toolkit/press.h"

namespace brambek {
namespace {

constexpr float caretWidth = 2;
/// Room on both sides of the text, so that the caret is never clipped.
constexpr float margin = 4;
constexpr int blinkTime = 530;

LabelSpec mirrorSpec(const TextEntrySpec& spec) {
    return {.size = spec.fontSize,
            .font = spec.font,
            .color = spec.color,
            .anchor = anchor::left,
            .wrapWidth = spec.wraps ? spec.size.x - 2 * margin : 0,
            .align = spec.align,
            .shadow = spec.color == ink::onParchment ? noShadow : std::optional(dropShadow)};
}

LabelSpec placeholderSpec(const TextEntrySpec& spec) {
    LabelSpec placeholder = mirrorSpec(spec);
    placeholder.key = spec.placeholder;
    placeholder.text = spec.placeholderText;
    placeholder.color = spec.color.withAlpha(0.5f);
    placeholder.maxWidth = spec.size.x - 2 * margin;
    placeholder.shadow = noShadow;
    return placeholder;
}

/// The left edge of a line that is `width` wide in a box that is centred on the origin.
float leftEdge(float width, float boxWidth, Align align) {
    // In a box 340 wide, a text of 100 leaves 232 spare, so its left edge is at -166, -50 or 66
    // for left, centre and right. A text that is too wide has no spare room and starts at the left
    // margin under each alignment.
    const float spare = std::max(boxWidth - 2 * margin - width, 0.0f);
    return margin - boxWidth / 2 + (align == Align::left ? 0 : align == Align::center ? spare / 2 : spare);
}

}  // namespace

TextEntry::TextEntry(Game& game, const TextEntrySpec& spec)
    : View(game),
      box_(spec.size),
      align_(spec.align),
      maxLength_(spec.maxLength),
      field_(add<TextField>()),
      clip_(addClip({}, box_)),
      placeholder_(clip_.addLabel(placeholderSpec(spec))),
      mirror_(clip_.addLabel(mirrorSpec(spec))),
      caret_(clip_.newRect({}, {caretWidth, spec.fontSize * 1.1f}, spec.color)) {
    field_.isSecure = spec.isSecure;
    field_.edited.connect(*this, [this](EditPhase phase) { onEdit(phase); });
    // Placed once, since refresh only shows or hides it.
    placeholder_.x = leftEdge(placeholder_.size().x * placeholder_.xScale, box_.x, align_);
    newRect({}, box_, Color::clear());
    onRelease(*this, [this] { focus(); });
    refresh();
}

void TextEntry::setText(std::string text) {
    text_ = std::move(text);
    field_.setText(text_);
    refresh();
}

void TextEntry::shrinkToFit() {
    mirror_.setMaxWidth(box_.x - 2 * margin);
    refresh();
}

void TextEntry::focus() {
    field_.focus();
    refresh();
}

void TextEntry::blur() {
    field_.blur();
    refresh();
}

bool TextEntry::hasFocus() const {
    return field_.hasFocus();
}

void TextEntry::onEdit(EditPhase phase) {
    // A text already over the limit, which setText permits, can still be edited if it does not
    // grow: with a limit of 10 and 12 characters stored, 11 are accepted and 13 are not. A refused
    // edit writes the stored text back into the field and emits no `changed`.
    const bool fits = maxLength_ == 0 || utf8Length(field_.text()) <= std::max(maxLength_, utf8Length(text_));
    setText(fits ? field_.text() : text_);
    switch (phase) {
        case EditPhase::began: began.emit(); break;
        case EditPhase::editing:
            if (fits) changed.emit();
            break;
        case EditPhase::submitted:
            // Comes before the signal, so that a listener that calls focus() does not have it
            // undone.
            blur();
            submitted.emit();
            break;
        case EditPhase::ended: ended.emit(); break;
    }
}

// While typing, the end of a long text is in view; otherwise its beginning.
void TextEntry::refresh() {
    mirror_.setText(field_.shownText());
    const Vec2 shown = mirror_.size() * mirror_.xScale;
    const Vec2 excess{std::max(shown.x + 2 * margin - box_.x, 0.0f), std::max(shown.y - box_.y, 0.0f)};
    const bool overflowsDown = mirror_.layout().lines > 1;
    // With a box of 340 and a left-aligned text of 400, the excess is 68: under focus the text
    // starts at -234 and ends at 166, just inside the right margin.
    mirror_.x = leftEdge(shown.x, box_.x, align_) - (hasFocus() ? excess.x : 0);
    // The label is centred on its y, so half the excess brings an edge into view. A text 96 high
    // in a box of 56 moves to -20 under focus, showing its bottom, or else to 20, showing its top.
    mirror_.y = overflowsDown ? excess.y / (hasFocus() ? -2 : 2) : 0;
    placeholder_.isVisible = text_.empty() && !hasFocus();
    placeCaret();
}

void TextEntry::placeCaret() {
    // Without this each refresh would add another blink timer. Restarting also leaves the caret
    // visible right after a keystroke.
    game.stage.timers.cancel(caret_);
    caret_.isVisible = hasFocus();
    if (!hasFocus()) return;
    caret_.every(blinkTime, [this] { caret_.isVisible = !caret_.isVisible; });

    // The caret stands where one more character would.
    TextLayout probe;
    // The added character also ensures that there is a last glyph when the text is empty.
    game.stage.fonts.layOut(mirror_.text() + '|', mirror_.style(), probe);
    const float lineHeight = probe.size.y / static_cast<float>(probe.lines);
    // The caret belongs on the last line: with two lines of 30, its centre is 15 below the
    // label's.
    caret_.moveTo({mirror_.x + probe.glyphs.back().at.x * mirror_.xScale + caretWidth,
                   mirror_.y + (mirror_.size().y - lineHeight) / 2});
}

}  // namespace brambek
