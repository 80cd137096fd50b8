/*
 * Splits a message into text, image and link blocks in the order they stand in. parseMessage goes
 * from bracket to bracket and tries a Scanner on each. A tag that reads to its end closes the text
 * before it and becomes a block, while one that fails stays part of the text. Text goes through
 * addText, which strips other tags and leaves out blank pieces.
 */
#include "screens/friends/markup.h"

#include "base/strings.h"

namespace brambek::friends {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// Takes pieces off the front of a text. Once a piece does not fit, it has failed for good.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    explicit operator bool() const { return fits_; }
    std::string_view rest() const { return rest_; }

    // A miss changes neither the text nor the state, so one word after another can be tried;
    // expect turns the same miss into a failure.
    bool skip(std::string_view word) { return fits_ && rest_.starts_with(word) && !take(word.size()).empty(); }
    void expect(std::string_view word) { fits_ = skip(word); }
    /// One or more of these characters.
    std::string_view runOf(std::string_view characters) { return nonEmpty(take(rest_.find_first_not_of(characters))); }
    /// What precedes `end`, which is taken too.
    std::string_view upTo(std::string_view end) {
        // When `end` is missing, find gives npos and the whole rest is taken, after which expect
        // fails.
        const std::string_view piece = fits_ ? take(rest_.find(end)) : "";
        expect(end);
        return piece;
    }
    std::string_view nonEmpty(std::string_view piece) {
        require(!piece.empty());
        return piece;
    }
    void require(bool condition) { fits_ = fits_ && condition; }

private:
    // A count of npos takes everything. Pieces come off even after a failure, so rest() means
    // something only while the scanner still fits.
    std::string_view take(std::size_t count) {
        const std::string_view piece = rest_.substr(0, count);
        rest_.remove_prefix(piece.size());
        return piece;
    }

    std::string_view rest_;
    bool fits_ = true;
};

float lengthOf(std::string_view number) {
    constexpr float longest = 1e6f;
    float value = 0;
    // The cap keeps an endless run of digits finite; "640" goes through 6 and 64 to 640.
    for (const char digit : number) value = std::min(value * 10 + static_cast<float>(digit - '0'), longest);
    return value;
}

Block scanImage(Scanner& scanner) {
    const std::string_view name = scanner.nonEmpty(scanner.upTo("|"));
    // In "[img=a] or b|2x3]" the bar lies beyond the first bracket, and the name would be "a] or
    // b".
    scanner.require(!contains(name, "]"));
    const float width = lengthOf(scanner.runOf(digits));
    scanner.expect("x");
    const float height = lengthOf(scanner.runOf(digits));
    scanner.skip("|");
    const std::string_view link = scanner.upTo("]");
    // An empty block is of kind text, which parseMessage takes as a sign that the tag did not
    // read.
    return scanner ? Block{Block::Kind::image, std::string(name), std::string(link), {width, height}} : Block{};
}

Block scanLink(Scanner& scanner) {
    const std::string_view link = scanner.nonEmpty(scanner.upTo("]"));
    const std::string_view text = scanner.upTo("[/url]");
    return scanner ? Block{Block::Kind::link, std::string(text), std::string(link)} : Block{};
}

/// `text` without the tags that are `opening`, letters, and then `after` with anything up to the bracket.
std::string withoutTags(std::string_view text, std::string_view opening, std::string_view after) {
    std::string kept;
    while (!text.empty()) {
        Scanner scanner(text);
        if (scanner.skip(opening)) {
            scanner.runOf(letters);
            scanner.expect(after);
            // When `after` is the bracket itself, expect has already taken it.
            if (after != "]") scanner.upTo("]");
            if (scanner) {
                text = scanner.rest();
                continue;
            }
        }
        kept += text.front();
        text.remove_prefix(1);
    }
    return kept;
}

void addText(std::vector<Block>& blocks, std::string_view text) {
    // The first pass turns "[b=1]hi[/b]" into "hi[/b]", the second into "hi".
    std::string cleaned = replaceAll(withoutTags(withoutTags(text, "[", "="), "[/", "]"), "#N#", "\n");
    if (!trim(cleaned).empty()) blocks.push_back({.text = std::move(cleaned)});
}

}  // namespace

std::vector<Block> parseMessage(std::string_view text) {
    std::vector<Block> blocks;
    for (std::size_t at = text.find('['); at != std::string_view::npos;) {
        Scanner scanner(text.substr(at));
        Block tag = scanner.skip("[img=") ? scanImage(scanner) : scanner.skip("[url=") ? scanLink(scanner) : Block{};
        if (tag.kind == Block::Kind::text) {
            // The text is not cut here, so the failed bracket goes into the next text block.
            at = text.find('[', at + 1);
            continue;
        }
        addText(blocks, text.substr(0, at));
        blocks.push_back(std::move(tag));
        text = scanner.rest();
        at = text.find('[');
    }
    addText(blocks, text);
    return blocks;
}

bool messageHasTags(const std::vector<Block>& blocks) {
    return std::ranges::any_of(blocks, [](const Block& block) { return block.kind != Block::Kind::text; });
}

Vec2 imageBox(Vec2 declared, float width) {
    if (declared.x <= 0 || declared.y <= 0) return {};
    // A picture of 1280 by 640 in a width of 380 is scaled by 380 / 1280 to 380 by 190.
    return declared * std::min({1.0f, width / declared.x, tallestImage / declared.y});
}

}  // namespace brambek::friends
