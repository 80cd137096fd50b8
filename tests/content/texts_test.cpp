/*
 * Checks the shipped texts and nicknames mostly against themselves: one language against the
 * other, and each key against the keys of all files. The tests decode the sources that textFiles
 * reads, but the search for repeated keys needs the raw source as well. markers reduces a text to
 * a bag of its placeholders, so that two translations can be compared whatever their word order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "base/json.h"
#include "base/strings.h"

namespace brambek {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

const std::filesystem::path content = BRAMBEK_RESOURCES "/content";

std::string read(const std::filesystem::path& path) {
    // A file that cannot be opened gives an empty text and no error, so the callers' checks have
    // to notice it.
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// The source of every file of texts, by file name.
std::map<std::string, std::string> textFiles() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(content / "texts")) {
        files[entry.path().filename()] = read(entry.path());
    }
    // Without any file the loops of the tests would pass without having checked anything.
    EXPECT_FALSE(files.empty());
    return files;
}

/// Every "##NAME##" of a text, and each line break that rich text makes of a word "#N#" or "##N". A "##NAME##" that
/// is never closed runs to the end, so that it matches no other.
std::multiset<std::string> markers(const std::string& text) {
    std::multiset<std::string> found;
    for (const std::string& word : splitWords(text)) {
        if (word == "#N#" || word == "##N") found.insert("#N#");
    }
    // The search goes on behind the closing "##", so that it is not taken for the next opening:
    // "##A## x ##B##" gives "##A##" and "##B##", but not "## x ##".
    for (auto start = text.find("##"); start != std::string::npos; start = text.find("##", start)) {
        const auto close = text.find("##", start + 2);
        const auto end = close == std::string::npos ? text.size() : close + 2;
        found.insert(text.substr(start, end - start));
        start = end;
    }
    return found;
}

TEST(Texts, EveryKeyHasBothLanguagesWithTheSameMarkers) {
    for (const auto& [file, source] : textFiles()) {
        const Json texts = Json::decode(source);
        EXPECT_TRUE(texts.isObject()) << file;
        for (const auto& [key, text] : texts.members()) {
            SCOPED_TRACE(file + ": " + std::string(key));
            // A language that is missing, or is no text, turns into an empty string and fails
            // below.
            const std::string russian = text["ru"].asText().value_or("");
            const std::string english = text["en"].asText().value_or("");
            EXPECT_NE(trim(russian), "");
            EXPECT_NE(trim(english), "");
            // The order may differ between the languages but the number may not: "##NUMBER##" once
            // in one and twice in the other fails.
            EXPECT_EQ(markers(russian), markers(english));
        }
    }
}

TEST(Texts, NoKeyStandsTwice) {
    std::map<std::string, std::string> homes;
    for (const auto& [file, source] : textFiles()) {
        const Json texts = Json::decode(source);
        for (const std::string& key : texts.keys()) {
            // If the key is already there, emplace changes nothing and returns the earlier entry,
            // so the message can name both files.
            const auto [home, isNew] = homes.emplace(key, file);
            EXPECT_TRUE(isNew) << key << " is in " << home->second << " and in " << file;
            // The reader keeps only one of two equal keys, so a repeat within a file shows in its source alone.
            const std::string definition = '"' + key + "\":";
            // The first and the last place of the definition are the same unless it occurs more
            // than once.
            EXPECT_EQ(source.find(definition), source.rfind(definition)) << key << " is twice in " << file;
        }
    }
}

TEST(Texts, TheValuesThatScreensFillInHaveTheirMarkers) {
    const std::map<std::string, std::multiset<std::string>> filledIn{
        {"season_started", {"##NUMBER##"}},
        {"season_is_over", {"##NUMBER##"}},
        {"rewards_for_seasons", {"##PLACE##"}},
        {"friends_you_need_more_crystals", {"##AMOUNT##"}},
        {"friends_you_need_more_vadudezezur", {"##AMOUNT##"}},
        {"bundle_description", {"##game##", "##code##"}},
        {"bundle_description_menu", {"##game##", "##code##"}},
    };
    std::map<std::string, std::multiset<std::string>> found;
    for (const auto& [file, source] : textFiles()) {
        const Json texts = Json::decode(source);
        for (const auto& [key, text] : texts.members()) {
            // English alone is enough here, since another test holds the markers of both languages
            // equal.
            if (auto own = markers(text["en"].asText().value_or("")); !own.empty()) found.emplace(key, own);
        }
    }
    // Other keys may have markers too, but those listed must have exactly these; a second
    // "##NUMBER##" in "season_started" would fail.
    EXPECT_THAT(found, testing::IsSupersetOf(filledIn));
}

TEST(Nicknames, EachLanguageHasTwentyFourDifferentComputerPlayers) {
    const Json nicknames = Json::decode(read(content / "nicknames.json"));
    for (const char* language : {"ru", "en"}) {
        std::set<std::string> names;
        // Equal names fall together in the set, so a repeat among 24 names leaves 23 and fails.
        for (const Json& name : nicknames["player2"][language]) names.insert(name.asText().value_or(""));
        EXPECT_THAT(names, SizeIs(24)) << language;
        // An entry that is not text became an empty string above and is caught here.
        EXPECT_THAT(names, testing::Each(testing::Not(IsEmpty()))) << language;
        EXPECT_EQ(nicknames["player1"][language].size(), 2U) << language;
    }
}

}  // namespace
}  // namespace brambek
