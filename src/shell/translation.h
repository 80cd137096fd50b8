#pragma once
/// The game's texts in the language of the device: Russian or English.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brambek {

class Files;
class Problems;

/// "ru" or "en", for a language as a device reports it: a code, or on some devices the language's own name.
std::string chooseLanguage(std::string_view reported);

class Translation {
public:
    Translation(const Files& files, Problems& problems, std::string_view language, std::string_view country);

    /// The text of `key`. A key without one gives an empty text and is reported as a problem.
    const std::string& operator[](std::string_view key) const;
    /// For keys that may rightly be missing.
    bool has(std::string_view key) const { return texts_.contains(key); }

    /// The keys that have been asked for, the latest first. A scripted run names the texts on the screen by them.
    std::vector<std::pair<std::string_view, std::string_view>> textsInUse() const;

    const std::string lang;
    /// The device's two-letter country code, or "Unknown".
    const std::string country_lang;
    /// The first entry labels the person at the device.
    std::vector<std::string> player1;
    /// Nicknames for the computer players.
    std::vector<std::string> player2;

private:
    struct Entry {
        std::string text;
        mutable std::uint64_t lastUse = 0;
    };

    void loadTexts(const Files& files);
    void loadNicknames(const Files& files);

    Problems& problems_;
    std::map<std::string, Entry, std::less<>> texts_;
    mutable std::uint64_t uses_ = 0;
};

}  // namespace brambek
