#pragma once
/// The diagnostic record: named facts about the run that go out with an error report.

#include <string_view>

#include "base/json.h"

namespace brambek {

/// Each module overwrites its own keys, and nobody clears the record.
class ErrorLogVars {
public:
    /// A trail keeps at most this many of its newest characters or entries.
    static constexpr std::size_t maxTrailCharacters = 8000;
    static constexpr std::size_t maxTrailEntries = 500;

    void set(std::string_view key, Json value) { record_.set(key, std::move(value)); }
    const Json& get(std::string_view key) const { return record_[key]; }

    /// Extends the text under `key`.
    void appendText(std::string_view key, std::string_view text);
    /// Extends the list under `key`.
    void append(std::string_view key, Json entry, std::size_t limit = maxTrailEntries);

    const Json& toJson() const { return record_; }

private:
    Json record_ = Json::object();
};

}  // namespace brambek
