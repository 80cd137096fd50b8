/*
 * Grows the trails of the record and drops their oldest part once they pass the limit, so that a
 * long run cannot swell the report.
 */
#include "base/error_log_vars.h"

#include <span>

#include "base/strings.h"

namespace brambek {

// A number already under `key` is continued as text; a list, a flag or null counts as empty. With
// 7990 characters stored and 30 added, the first 20 go.
void ErrorLogVars::appendText(std::string_view key, std::string_view text) {
    const std::string trail = get(key).asText().value_or("").append(text);
    const std::size_t length = utf8Length(trail);
    set(key, length > maxTrailCharacters ? utf8Substring(trail, length - maxTrailCharacters) : trail);
}

void ErrorLogVars::append(std::string_view key, Json entry, std::size_t limit) {
    Json& trail = record_.edit(key).push(std::move(entry));
    // `arrayOf` copies the newest entries before the assignment replaces the list they come from.
    if (trail.size() > limit) trail = Json::arrayOf(std::span(trail.items()).last(limit));
}

}  // namespace brambek
