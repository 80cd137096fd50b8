/*
 * Serves the shipped content from SQLite. The constructor loads the countries into memory once,
 * while anecdotes and phrases are queried at each call. Each query has a fixed order and the
 * choice is left to the game's Random, so the same seed leads to the same picks. The database and
 * the Random are held by reference and must outlive the dictionary.
 */
#include "shell/dictionary.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include "base/random.h"

namespace brambek {
namespace {

/// The first column of every row. SQLite's own random order would not follow the game's seed.
std::vector<std::string> texts(SQLite::Statement& rows) {
    // Collected in full first, because a pick needs the whole list.
    std::vector<std::string> found;
    while (rows.executeStep()) found.push_back(rows.getColumn(0).getString());
    return found;
}

}  // namespace

Dictionary::Dictionary(SQLite::Database& database, std::string lang, Random& random)
    : database_(database), lang_(std::move(lang)), random_(random) {
    for (SQLite::Statement rows(database_, "SELECT upper, name_ru, name_en FROM countries"); rows.executeStep();) {
        Country country{.upper = rows.getColumn(0).getString(),
                        .name_ru = rows.getColumn(1).getString(),
                        .name_en = rows.getColumn(2).getString()};
        // An empty Russian name falls back to the English one, so a gap in the table does not by
        // itself leave a country nameless.
        country.name = lang_ == "ru" && !country.name_ru.empty() ? country.name_ru : country.name_en;
        countriesDictionary_.push_back(std::move(country));
    }
}

const Country* Dictionary::country(std::string_view code) const {
    // The match is exact, so "ru" does not find "RU". The pointer stays valid as long as the
    // dictionary is neither changed nor destroyed, since only the constructor fills the vector.
    const auto found = std::ranges::find(countriesDictionary_, code, &Country::upper);
    return found == countriesDictionary_.end() ? nullptr : &*found;
}

std::string Dictionary::getAnecdote(std::optional<int> id) const {
    // A parameter that is never bound is NULL in SQLite, so without an id the first condition
    // holds for every row. With an id it fails, and only the comparison counts.
    SQLite::Statement rows(database_, "SELECT text FROM anecdotes WHERE ?1 IS NULL OR id = ?1 ORDER BY id");
    if (id) rows.bind(1, *id);
    const auto anecdotes = texts(rows);
    return anecdotes.empty() ? " " : random_.pick(anecdotes);
}

std::string Dictionary::getPhrase(int phraseType) const {
    SQLite::Statement rows(database_,
                           "SELECT CASE WHEN ? = 'ru' AND ru <> '' THEN ru ELSE en END "
                           "FROM game_phrases WHERE phrase_type = ? ORDER BY rowid");
    // Plain question marks are numbered in the order of the text: the language comes first, then
    // the phrase type.
    rows.bind(1, lang_);
    rows.bind(2, phraseType);
    const auto phrases = texts(rows);
    return phrases.empty() ? "" : random_.pick(phrases);
}

}  // namespace brambek
