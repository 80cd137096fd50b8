/*
 * Searches and cuts text by bytes where that is enough, and by characters where it is not.
 * Splitting, joining and replacing compare plain bytes. Length, substring, decoding and case
 * changes all go through takeCharacter, which shortens a view from the front until it is empty. It
 * removes at least one byte each time, so damaged text cannot stall those loops.
 */
#include "base/strings.h"

#include <utf8.h>

#include <array>
#include <iterator>

namespace brambek {
namespace {

constexpr std::string_view whiteSpace = " \t\n\r\f\v";
constexpr char32_t replacementCharacter = 0xFFFD;

struct Character {
    std::string_view bytes;
    char32_t code;
};

/// Takes the first character off `text`, which must not be empty.
Character takeCharacter(std::string_view& text) {
    const std::string_view window = text.substr(0, 4);
    Character first{window.substr(0, 1), replacementCharacter};
    // Anything but the start of the window means that a whole valid character leads it, even if
    // the next is cut off. A two-byte letter before a three-byte one leaves the window ending
    // midway, and the letter is still taken.
    if (utf8::find_invalid(window.begin(), window.end()) != window.begin()) {
        const char* end = window.data();
        first.code = utf8::unchecked::next(end);
        first.bytes = {window.data(), end};
    }
    text.remove_prefix(first.bytes.size());
    return first;
}

struct CaseRange {
    char32_t upper, lower, count;
};

// The Latin-1 runs skip × and ÷, which lie among the letters, and stop before ß and ÿ, whose
// capitals are not 32 places below.
constexpr std::array caseRanges{CaseRange{U'A', U'a', 26}, CaseRange{U'À', U'à', 23}, CaseRange{U'Ø', U'ø', 7},
                                CaseRange{U'А', U'а', 32}, CaseRange{U'Ѐ', U'ѐ', 16}, CaseRange{U'Ґ', U'ґ', 1}};

std::string changeCase(std::string_view text, char32_t CaseRange::*from, char32_t CaseRange::*to) {
    std::string changed;
    while (!text.empty()) {
        const Character character = takeCharacter(text);
        char32_t code = character.code;
        for (const CaseRange& range : caseRanges) {
            // The subtraction is unsigned, so a code below the range wraps to a huge number and
            // fails the same test. To lower case, 'C' gives 67 - 65 + 97 = 99, which is 'c'.
            if (character.code - range.*from < range.count) code = character.code - range.*from + range.*to;
        }
        // Copying the bytes keeps an invalid one as it was; encoding its code would write U+FFFD
        // instead.
        if (code == character.code) {
            changed += character.bytes;
        } else {
            utf8::unchecked::append(code, std::back_inserter(changed));
        }
    }
    return changed;
}

}  // namespace

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == text.npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 for ever, so the text then comes back as one
    // piece.
    while (!separator.empty()) {
        const auto at = text.find(separator);
        if (at == text.npos) break;
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    // The text is trimmed before each round, so it starts with a word, whose size tells how far to
    // move on.
    for (text = trim(text); !text.empty(); text = trim(text.substr(words.back().size()))) {
        words.emplace_back(text.substr(0, text.find_first_of(whiteSpace)));
    }
    return words;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compared by address, so that a later piece equal to the first still gets its separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced(text);
    const auto at = text.find(from);
    // An empty `from` is found at position 0, and without this check `to` would be put in front.
    if (!from.empty() && at != text.npos) replaced.replace(at, from.size(), to);
    return replaced;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) takeCharacter(text);
    return length;
}

std::string utf8Substring(std::string_view text, std::size_t first, std::size_t count) {
    for (; first > 0 && !text.empty(); --first) takeCharacter(text);
    std::string part;
    for (; count > 0 && !text.empty(); --count) part += takeCharacter(text).bytes;
    return part;
}

std::vector<std::string> utf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) characters.emplace_back(takeCharacter(text).bytes);
    return characters;
}

std::u32string utf8Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += takeCharacter(text).code;
    return codePoints;
}

std::string utf8Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t code : codePoints) {
        // Surrogates and codes above 0x10FFFF have no valid UTF-8 form, and the unchecked append
        // would not refuse them.
        const bool isValid = code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
        utf8::unchecked::append(isValid ? code : replacementCharacter, std::back_inserter(text));
    }
    return text;
}

std::string toUpper(std::string_view text) {
    return changeCase(text, &CaseRange::lower, &CaseRange::upper);
}

std::string toLower(std::string_view text) {
    return changeCase(text, &CaseRange::upper, &CaseRange::lower);
}

}  // namespace brambek
