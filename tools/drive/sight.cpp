/*
 * Flattens the node tree of a screen into a list of visible texts and pictures, and finds a
 * script's target in it. The tree is walked back to front, and the searches read the list from its
 * end, so the frontmost match wins. Target::take parses the words and Target::find picks the
 * search for their kind. A card is looked up through the table view instead, and a bare point
 * needs no search.
 */
#include "tools/drive/sight.h"

#include <ranges>

#include "base/numbers.h"
#include "base/strings.h"
#include "engine/picture.h"
#include "engine/pictures.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "shell/translation.h"
#include "toolkit/game.h"
#include "tools/drive/table_sight.h"

namespace brambek::drive {
namespace {

using TextsInUse = std::vector<std::pair<std::string_view, std::string_view>>;

const Text* asText(const Node& node) {
    return node.kind() == NodeKind::text ? static_cast<const Text*>(&node) : nullptr;
}

const Picture* asPicture(const Node& node) {
    return node.kind() == NodeKind::picture ? static_cast<const Picture*>(&node) : nullptr;
}

/// The path that the picture was asked for by, with the ending of its file where a screen left that out.
std::string pathOf(const Picture& picture) {
    const std::string& file = picture.texture()->file;
    const std::string ending = file.substr(std::min(file.rfind('.'), file.size()));
    return picture.pathToImage().ends_with(ending) ? picture.pathToImage() : picture.pathToImage() + ending;
}

/// A picture that was asked for by its plain name answers to that of its "@2x" file too, when it shows that one.
bool hasInPath(const Picture& picture, std::string_view part) {
    std::string path = pathOf(picture);
    if (contains(path, part)) return true;
    const std::size_t ending = std::min(path.rfind('.'), path.size());
    return picture.texture()->file.ends_with(path.insert(ending, "@2x")) && contains(path, part);
}

// A hidden or fully transparent node hides its whole subtree. `clip` is passed by value, so
// narrowing it affects the descendants of this group and not its siblings.
void collect(Node& node, const Transform& outer, Rect clip, std::vector<Sighting>& into) {
    if (!node.isVisible || node.alpha <= 0) return;
    const Transform transform = outer * node.localTransform();
    if (Group* group = node.asGroup()) {
        // A plain group does not cut its children off at its bounds; the other kinds that hold
        // children do.
        if (node.kind() != NodeKind::group) clip = clip.intersected(transform.apply(node.localBounds()));
        for (const auto& child : group->children()) collect(*child, transform, clip, into);
    } else if (asPicture(node) || (asText(node) && !asText(node)->text().empty())) {
        const Rect bounds = transform.apply(node.localBounds());
        const Rect shown = bounds.intersected(clip);
        if (!shown.empty()) into.push_back({&node, bounds, shown});
    }
}

/// A text that a screen made from a translation without naming the key is known by its wording.
std::string_view keyOf(const Text& text, const TextsInUse& inUse) {
    if (!text.key.empty()) return text.key;
    // When several keys share one wording, the first in the list is the answer.
    const auto found = std::ranges::find(inUse, text.text(), &TextsInUse::value_type::second);
    return found == inUse.end() ? "" : found->first;
}

/// Lower case, with one space between words and one at each end, so that a search for it finds whole words.
std::string spaced(std::string_view text) {
    // Colons become words of their own: "Bet:500" turns into " bet : 500 ", which contains " bet
    // ", while " better " does not.
    return " " + join(splitWords(toLower(replaceAll(text, ":", " : "))), " ") + " ";
}

/// Rich text is laid out a word at a time: this is `text` and the sibling texts that follow it.
std::string wordsFrom(const Text& text, std::size_t bytesWanted) {
    const Group& block = *text.parent();
    std::string words = text.text();
    // Collecting stops once there are enough bytes to decide, so a long block is not joined to its
    // end for each of its words.
    for (std::size_t i = block.indexOf(text) + 1; i < block.numChildren() && words.size() < bytesWanted; ++i) {
        if (const Text* next = asText(block.child(i))) words += " " + next->text();
    }
    return words;
}

// The phrase has to start inside this text and may run on into its siblings. With the words
// "Play", "with" and "friends", the phrase "with friends" is found at 5 from "Play", which is past
// its 4 bytes, so that one fails; from "with" it is found at 0 and matches.
bool beginsPhrase(const Text& text, std::string_view phrase) {
    return wordsFrom(text, text.text().size() + phrase.size()).find(phrase) < text.text().size();
}

// The answer is the centre of the part that shows, not of the whole bounds, so a half-clipped item
// still gives a point within its visible part.
template <class Predicate>
std::optional<Vec2> frontmost(const std::vector<Sighting>& seen, Predicate matches) {
    for (const Sighting& each : seen | std::views::reverse) {
        if (matches(*each.node)) return each.shown.center();
    }
    return std::nullopt;
}

template <class Predicate>
std::optional<Vec2> frontmostText(const std::vector<Sighting>& seen, Predicate matches) {
    return frontmost(seen, [&](const Node& node) { return asText(node) && matches(*asText(node)); });
}

/// First a text that is the key's; then its wording as rich text, or together with other words, as in "Bet: 500".
std::optional<Vec2> findKey(const std::vector<Sighting>& seen, const Translation& translation, std::string_view key) {
    const TextsInUse inUse = translation.textsInUse();
    const auto entry = std::ranges::find(inUse, key, &TextsInUse::value_type::first);
    const std::string_view wording = entry == inUse.end() ? "" : entry->second;
    // A text that names its key is judged by the key alone, even if its wording is the same. A key
    // that is not in use has an empty wording, which equals no text here, because collect leaves
    // empty texts out.
    const auto exact = frontmostText(
        seen, [&](const Text& text) { return text.key.empty() ? text.text() == wording : text.key == key; });
    if (exact || wording.empty()) return exact;

    // Single spaces are needed because wordsFrom joins the sibling texts with single spaces.
    const std::string phrase = join(splitWords(wording), " ");
    return frontmostText(seen, [&](const Text& text) {
        if (text.key.empty() && contains(phrase, " ") && beginsPhrase(text, phrase)) return true;
        // A text that is as a whole the wording of some key belongs to that key, so it is not
        // taken for merely containing this one.
        return keyOf(text, inUse).empty() && contains(spaced(text.text()), spaced(wording));
    });
}

std::optional<rules::Card> cardNamed(std::string_view id) {
    return rules::Card::fromId(parseInt(id).value_or(0));
}

std::optional<Vec2> findCard(const Game& game, rules::Card card) {
    const table::InspectableTable* table = shownTable(game);
    return table ? uncoveredPoint(table->tableView(), card) : std::nullopt;
}

// The division is done in double, so 12.34 gives the double nearest to 12.3, without the extra
// digits of a widened float.
double rounded(float value) {
    return std::round(double{value} * 10) / 10;
}

}  // namespace

std::vector<Sighting> sightings(const Game& game) {
    std::vector<Sighting> seen;
    // The clip starts as the whole stage, so whatever lies outside the screen is dropped.
    collect(game.stage.root(), {}, Rect::at({}, game.stage.size()), seen);
    return seen;
}

Json describeScreen(const Game& game) {
    const TextsInUse inUse = game.translation.textsInUse();
    Json nodes = Json::array();
    for (const auto& [node, bounds, shown] : sightings(game)) {
        const Text* text = asText(*node);
        Json entry =
            text ? Json::object({{"text", text->text()}}) : Json::object({{"image", pathOf(*asPicture(*node))}});
        // These describe the whole bounds, so the centre of a clipped node can lie outside its
        // visible part. Target::find answers with the centre of that part instead.
        entry.set("x", rounded(bounds.center().x)).set("y", rounded(bounds.center().y));
        entry.set("w", rounded(bounds.width())).set("h", rounded(bounds.height()));
        if (text && !keyOf(*text, inUse).empty()) entry.set("key", keyOf(*text, inUse));
        nodes.push(std::move(entry));
    }
    return nodes;
}

// `words` moves on only when a target was read; after a failure it is unchanged. A kind with no
// word after it also ends in the failure at the bottom.
Result<Target> Target::take(std::span<const std::string>& words) {
    constexpr std::pair<std::string_view, Kind> named[] = {
        {"key", Kind::key}, {"text", Kind::text}, {"image", Kind::image}, {"card", Kind::card}};
    for (const auto& [word, kind] : named) {
        if (words.size() < 2 || words[0] != word) continue;
        // Checking the id here is what lets find dereference cardNamed without a test.
        if (kind == Kind::card && !cardNamed(words[1])) return Failure{"no card has the id " + words[1]};
        const Target target{kind, words[1]};
        words = words.subspan(2);
        return target;
    }
    if (words.size() >= 3 && words[0] == "at" && parseNumber(words[1]) && parseNumber(words[2])) {
        const Target target{.kind = Kind::at, .point = {*parseNumber(words[1]), *parseNumber(words[2])}};
        words = words.subspan(3);
        return target;
    }
    return Failure{"a target is: key KEY, text TEXT, image PATH, card ID or at X Y"};
}

std::optional<Vec2> Target::find(const Game& game) const {
    switch (kind) {
        case Kind::key: return findKey(sightings(game), game.translation, name);
        case Kind::text:
            return frontmostText(sightings(game), [&](const Text& text) { return beginsPhrase(text, name); });
        case Kind::image:
            return frontmost(sightings(game),
                             [&](const Node& node) { return asPicture(node) && hasInPath(*asPicture(node), name); });
        case Kind::card: return findCard(game, *cardNamed(name));
        // The point is returned as given, whether or not it lies on the screen.
        case Kind::at: return point;
    }
    return std::nullopt;
}

std::string Target::describe() const {
    // Indexed by Kind, so the order has to follow the enum. `at` has no entry and is dealt with
    // before the lookup.
    constexpr const char* words[] = {"key", "text", "image", "card"};
    if (kind == Kind::at) return fmt::format("the point {} {}", point.x, point.y);
    return fmt::format("{} '{}'", words[static_cast<int>(kind)], name);
}

}  // namespace brambek::drive
