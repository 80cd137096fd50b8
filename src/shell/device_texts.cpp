/*
 * Loads one JSON table, laid out as key, then language, then text, and keeps only the texts of a
 * single language. The constructor does all the reading and choosing, so lookups work on the map
 * in memory. A missing, malformed or empty table is reported and leaves an object that still
 * works, with "en" and no texts.
 */
#include "shell/device_texts.h"

#include <fmt/core.h>

#include "base/json.h"
#include "base/problems.h"
#include "platform/device.h"
#include "platform/files.h"
#include "shell/shell.h"

namespace brambek {
namespace {

/// What else a table may call the device's language.
std::string_view otherCode(const DeviceFacts& device) {
    if (device.language == "pt") return device.country == "BR" ? "pt-BR" : "pt-PT";
    if (device.language == "ms") return "my";
    if (device.language == "nb" || device.language == "nn") return "no";
    return device.language;
}

}  // namespace

DeviceTexts::DeviceTexts(const Shell& shell, std::string_view table) {
    const std::string file = fmt::format("content/outreach/{}.json", table);
    const Json byKey = Json::decode(shell.platform.files.read(file, Folder::resource).value_or(""));
    if (!byKey.isObject() || byKey.empty()) {
        shell.problems.report("missing texts " + file);
        return;
    }

    const DeviceFacts& device = shell.platform.device.facts();
    // The last match wins, so a table with both "pt-BR" and "pt" is read as "pt". Only the first
    // entry is asked, and its languages stand for those of the whole table.
    for (const std::string_view code : {otherCode(device), std::string_view(device.language)}) {
        if (byKey.items().front().has(code)) language = code;
    }
    for (const auto& [key, byLanguage] : byKey.members()) {
        // A value that is not text is stored as an empty string, so a lookup answers it just like
        // an unknown key.
        texts_.emplace(key, byLanguage[language].asText().value_or(""));
    }
}

// The view points into texts_, so it must not outlive this object.
std::string_view DeviceTexts::operator[](std::string_view key) const {
    const auto found = texts_.find(key);
    return found == texts_.end() ? std::string_view() : found->second;
}

}  // namespace brambek
