/*
 * Reads a page without building a tree: the HTML is cut at each "<", and a piece gives one tag and
 * the text up to the next tag. The tag's name decides which field of the page is filled. Addresses
 * go through `resolve`, which unescapes them, completes them and drops the unusable ones.
 */
#include "screens/shop/web_page.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "platform/device.h"

namespace brambek::shop {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr int lastAscii = 127;

/// What lies between the first `open` and the next `close`.
std::optional<std::string_view> between(std::string_view text, std::string_view open, std::string_view close) {
    const auto start = text.find(open);
    const auto end = start == npos ? npos : text.find(close, start + open.size());
    if (end == npos) return std::nullopt;
    return text.substr(start + open.size(), end - start - open.size());
}

std::optional<char> characterOf(std::string_view entity) {
    constexpr std::pair<std::string_view, char> named[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}};
    for (const auto& [name, character] : named) {
        if (entity == name) return character;
    }
    // Only printable ASCII is decoded, from 32 to 126. "#39" becomes an apostrophe, while "#8212"
    // gives nothing and stays as written in the text.
    const int code = entity.starts_with('#') ? parseInt(entity.substr(1)).value_or(0) : 0;
    return code >= ' ' && code < lastAscii ? std::optional(static_cast<char>(code)) : std::nullopt;
}

std::string unescaped(std::string_view text) {
    constexpr std::size_t longestEntity = 8;
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The search for ";" covers 8 characters from the "&", so a lone "&" does not pair up with
        // a distant semicolon.
        const auto entity = text[i] == '&' ? between(text.substr(i, longestEntity), "&", ";") : std::nullopt;
        const auto character = characterOf(entity.value_or(""));
        plain += character.value_or(text[i]);
        // For "&amp;" the entity has 3 characters, so `i` moves on by 4 and the loop's own step
        // passes the fifth. The result is not read again: "&amp;lt;" ends as "&lt;".
        if (character) i += entity->size() + 1;
    }
    return plain;
}

std::optional<std::string> resolve(std::optional<std::string_view> reference, std::string_view base) {
    if (!reference) return std::nullopt;
    std::string url = unescaped(*reference);
    // A path such as "/pay" gets the scheme and host of `base`, which end at the first "/", "?" or
    // "#" after the "//".
    if (url.starts_with('/')) url.insert(0, base.substr(0, base.find_first_of("/?#", base.find("//") + 2)));
    return isWebAddress(url) ? std::optional(url) : std::nullopt;
}

}  // namespace

WebPage readWebPage(std::string_view html, std::string_view url) {
    WebPage page;
    for (const std::string& piece : split(html, "<")) {
        const auto tagEnd = piece.find('>');
        if (tagEnd == npos) continue;
        const std::string_view tag = std::string_view(piece).substr(0, tagEnd);
        const std::string_view name = tag.substr(0, tag.find(' '));
        const std::string text = unescaped(trim(std::string_view(piece).substr(tagEnd + 1)));

        if (name == "title") page.title = text;
        if (name == "h1") page.heading = text;
        if (name == "p") page.paragraphs.push_back(text);
        if (name == "meta" && contains(tag, "refresh")) page.refresh = resolve(between(tag, "url=", "\""), url);
        if (name != "a") continue;
        // A link without a usable address is left out together with its text.
        if (const auto target = resolve(between(tag, "href=\"", "\""), url)) page.links.push_back({text, *target});
    }
    return page;
}

}  // namespace brambek::shop
