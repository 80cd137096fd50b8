#pragma once
/// The read-only content that ships with the game: countries, anecdotes and the computer players' remarks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SQLite {
class Database;
}

namespace brambek {

class Random;

struct Country {
    std::string upper;  ///< The two-letter code.
    std::string name;   ///< In the interface language, else in English.
    std::string name_ru;
    std::string name_en;
};

class Dictionary {
public:
    Dictionary(SQLite::Database& database, std::string lang, Random& random);

    /// Every country, in the order of the shipped table.
    const std::vector<Country>& countries() const { return countriesDictionary_; }
    /// Null for an unknown code.
    const Country* country(std::string_view code) const;

    /// The anecdote with that id, or a random one; a single space when there is none.
    std::string getAnecdote(std::optional<int> id = {}) const;
    /// A random remark for that situation in the interface language, else in English; empty when there is none.
    std::string getPhrase(int phraseType) const;

private:
    SQLite::Database& database_;
    std::string lang_;
    Random& random_;
    std::vector<Country> countriesDictionary_;
};

}  // namespace brambek
