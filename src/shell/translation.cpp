/*
 * Reduces the device's language to Russian or English, then fills a table of texts and two lists
 * of nicknames from JSON resource files. The language has to be settled first, since both loaders
 * pick their entries by it. Lookups number themselves with a shared counter, from which the list
 * of texts in use gets its order.
 */
#include "shell/translation.h"

#include <algorithm>
#include <array>

#include "base/json.h"
#include "base/problems.h"
#include "platform/files.h"

namespace brambek {
namespace {

constexpr std::string_view textsFolder = "content/texts";
constexpr std::string_view nicknamesFile = "content/nicknames.json";

// Some devices end the Belarusian name with an invisible "pop directional formatting".
constexpr std::array<std::string_view, 4> readRussian{"русский", "Русский", "українська", "Беларуская\xE2\x80\xAC"};

Json readObject(const Files& files, Problems& problems, std::string_view name) {
    Json content = Json::decode(files.read(name, Folder::resource).value_or(""));
    if (!content.isObject()) problems.report(fmt::format("missing or damaged texts {}", name));
    return content;
}

// An entry that is no text becomes an empty one, so the rest keep their places.
std::vector<std::string> textsOf(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& item : list) texts.push_back(item.asText().value_or(""));
    return texts;
}

}  // namespace

std::string chooseLanguage(std::string_view reported) {
    // Codes match by prefix, so `ru-RU` counts as Russian; the names in the list must match in
    // full.
    const bool russian = reported.starts_with("ru") || std::ranges::count(readRussian, reported) > 0;
    return russian ? "ru" : "en";
}

Translation::Translation(const Files& files, Problems& problems, std::string_view language, std::string_view country)
    : lang(chooseLanguage(language)), country_lang(country.empty() ? "Unknown" : country), problems_(problems) {
    loadTexts(files);
    loadNicknames(files);
}

void Translation::loadTexts(const Files& files) {
    for (const std::string& name : files.list(textsFolder, Folder::resource)) {
        if (!name.ends_with(".json")) continue;
        const Json table = readObject(files, problems_, fmt::format("{}/{}", textsFolder, name));
        for (const auto& [key, pair] : table.members()) {
            // A key without text in the chosen language is left out and so counts as missing. When
            // files share a key, the one listed later wins.
            if (auto text = pair[lang].asText()) texts_[std::string(key)] = {std::move(*text)};
        }
    }
}

void Translation::loadNicknames(const Files& files) {
    const Json lists = readObject(files, problems_, nicknamesFile);
    player1 = textsOf(lists["player1"][lang]);
    player2 = textsOf(lists["player2"][lang]);
    // Tables take one label and three different nicknames without looking, so a damaged file must not leave fewer.
    player1.resize(std::max<std::size_t>(player1.size(), 1));
    while (player2.size() < 3) player2.push_back(fmt::format("#{}", player2.size() + 1));
}

const std::string& Translation::operator[](std::string_view key) const {
    static const std::string nothing;
    const auto found = texts_.find(key);
    if (found == texts_.end()) {
        problems_.report(fmt::format("missing text {}", key));
        return nothing;
    }
    // Counting starts at 1, which leaves 0 to mark a text that was not asked for.
    found->second.lastUse = ++uses_;
    return found->second.text;
}

// Use numbers are unique, so they can serve as map keys: after lookups of a, b and a, a has 3 and
// b has 2, and a comes first. The views point into `texts_` and must not outlive this object.
std::vector<std::pair<std::string_view, std::string_view>> Translation::textsInUse() const {
    std::map<std::uint64_t, std::pair<std::string_view, std::string_view>, std::greater<>> byUse;
    for (const auto& [key, entry] : texts_) {
        if (entry.lastUse > 0) byUse[entry.lastUse] = {key, entry.text};
    }
    std::vector<std::pair<std::string_view, std::string_view>> texts;
    for (const auto& [use, text] : byUse) texts.push_back(text);
    return texts;
}

}  // namespace brambek
