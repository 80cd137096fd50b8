/*
 * Sets a paragraph as separate text objects, one for each word, so that single words can have
 * their own colour. The string is split at spaces, each word has its marker replaced, and a cursor
 * places it or starts a new line. RichText repeats that layout in smaller type until the block
 * fits its height, then shifts the words to its anchor.
 */
#include "toolkit/rich_text.h"

#include <span>

#include "base/strings.h"

namespace brambek {
namespace {

constexpr float lineheightPerSize = 1.25f;
constexpr float wordspacingPerSize = 0.27f;
constexpr float shrinkStep = 0.92f;
constexpr float smallestSize = 10;

bool isLineBreak(std::string_view word) {
    return word == "#N#" || word == "##N##" || word == "##N";
}

/// A marker that is the whole word wins over one that is found inside it.
const Replacement* replacementFor(std::string_view word, const std::vector<Replacement>& replaces) {
    auto found = std::ranges::find(replaces, word, &Replacement::marker);
    if (found == replaces.end()) {
        found = std::ranges::find_if(replaces, [&](const Replacement& each) { return contains(word, each.marker); });
    }
    return found == replaces.end() ? nullptr : &*found;
}

// One marker is replaced in a word, and the whole word takes the highlight colour: with the value
// "5" for "##N1##", "x##N1##" becomes a coloured "x5". The splitting is done by then, so a value
// with spaces stays one unbroken text.
Text& addWord(Group& group, std::string_view word, const RichTextSpec& spec) {
    const Replacement* replacement = replacementFor(word, spec.replaces);
    Text& text = group.newText(replacement ? replaceFirst(word, replacement->marker, replacement->value) : word, {},
                               {std::string(spec.font), spec.size},
                               replacement ? spec.replacecolor.value_or(spec.color) : spec.color);
    text.key = spec.key;
    text.shadow = spec.shadow;
    text.setAnchor(anchor::topLeft);
    return text;
}

}  // namespace

std::vector<std::string_view> splitText(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> runs;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        // For the last run `end` is npos: substr then stops at the end of the text, and the search
        // below returns npos, which ends the loop.
        runs.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return runs;
}

std::vector<Text*> textBreaker(const Builder& into, const RichTextSpec& spec) {
    // At size 26 the defaults are a line height of 32.5 and a word space of 7.02.
    const float lineheight = spec.lineheight > 0 ? spec.lineheight : spec.size * lineheightPerSize;
    const float wordspacing = spec.wordspacing > 0 ? spec.wordspacing : spec.size * wordspacingPerSize;
    const float alignShare = spec.align == Align::left ? 0 : spec.align == Align::center ? 0.5f : 1;

    std::vector<Text*> words;
    std::size_t lineStart = 0;
    Vec2 cursor;
    // Alignment waits until the line is full, because the spare width is known only then;
    // `lineStart` marks the first word not yet aligned.
    const auto endLine = [&] {
        for (Text* word : std::span(words).subspan(lineStart)) word->x += (spec.width - cursor.x) * alignShare;
        lineStart = words.size();
        cursor = {0, cursor.y + lineheight};
    };
    for (const std::string_view word : splitText(into.textOrKey(spec.text, spec.key), " ")) {
        if (isLineBreak(word)) {
            endLine();
            continue;
        }
        Text& text = addWord(into.target(), word, spec);
        if (cursor.x + text.size().x > spec.width) endLine();
        text.moveTo(cursor);
        cursor.x += text.size().x + wordspacing;
        words.push_back(&text);
    }
    // No word follows the last line to close it, so it is aligned here.
    endLine();
    return words;
}

RichText::RichText(Game& game, const RichTextSpec& spec) : View(game), font_(spec.font), spec_(spec) {
    // The spec holds views of the caller's strings. The font is pointed at the member copy, and
    // the key and text are dropped, so that later layouts do not read strings that may be gone.
    spec_.font = font_;
    spec_.key = spec_.text = {};
    show(spec.key, spec.text);
}

void RichText::show(std::string_view key, std::string_view text) {
    // Shrinking works on a copy, so each new text starts again from the full size.
    RichTextSpec spec = spec_;
    spec.key = key;
    spec.text = text;
    for (;;) {
        removeChildren();
        words_ = textBreaker(*this, spec);
        height_ = words_.empty() ? 0 : words_.back()->y + words_.back()->size().y;
        // The size is tested after the layout, so the last try may be just below the limit: 26
        // shrinks twelve times, to about 9.56, and that layout stays even if it is too high.
        if (spec.maxHeight == 0 || height_ <= spec.maxHeight || spec.size < smallestSize) break;
        for (float* measure : {&spec.size, &spec.lineheight, &spec.wordspacing}) *measure *= shrinkStep;
    }
    const Vec2 offset{spec.width * spec.anchor.x, height_ * spec.anchor.y};
    for (Text* word : words_) word->moveTo(word->position() - offset);
}

}  // namespace brambek
