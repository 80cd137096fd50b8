/*
 * Checks the shipped SQLite dictionary by queries. Some select the rows that break a rule, so that
 * an empty result is a pass and a failure lists the culprits; the others select what must be
 * there.
 */
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brambek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The first column of every row that `sql` finds in the shipped dictionary.
std::vector<std::string> select(const char* sql) {
    // SQLiteCpp opens read-only by default, so a missing file throws and is not created empty.
    const SQLite::Database dictionary(BRAMBEK_RESOURCES "/data.db");
    SQLite::Statement query(dictionary, sql);
    std::vector<std::string> values;
    while (query.executeStep()) values.push_back(query.getColumn(0).getString());
    return values;
}

TEST(DictionaryContent, EveryKindOfTableTalkHasSeveralPhrasesInBothLanguages) {
    // A type with fewer than three phrases drops out of the groups, so 20 rows mean that each type
    // from 1 to 20 has enough.
    EXPECT_THAT(select("SELECT phrase_type FROM game_phrases WHERE phrase_type BETWEEN 1 AND 20 "
                       "GROUP BY phrase_type HAVING count(*) >= 3"),
                SizeIs(20));
    EXPECT_THAT(select("SELECT id FROM game_phrases WHERE ru NOT GLOB '*[а-я]*' OR en NOT GLOB '*[a-z]*'"), IsEmpty());
}

TEST(DictionaryContent, TrumpAnnouncementsAndNoOtherPhrasesNameTheSuit) {
    // Each comparison yields 0 or 1, so the inequality finds both a phrase of type 2 without "%s"
    // and any other phrase with it.
    EXPECT_THAT(
        select("SELECT en FROM game_phrases "
               "WHERE (instr(ru, '%s') > 0) != (phrase_type = 2) OR (instr(en, '%s') > 0) != (phrase_type = 2)"),
        IsEmpty());
}

TEST(DictionaryContent, EveryCountryHasARussianName) {
    EXPECT_THAT(select("SELECT name_ru || '/' || name_en FROM countries WHERE upper = 'DE'"),
                ElementsAre("Германия/Germany"));
    EXPECT_THAT(select("SELECT upper FROM countries WHERE name_ru NOT GLOB '[А-Я]*'"), IsEmpty());
}

TEST(DictionaryContent, EveryBuiltInDesignIsShipped) {
    // The join keeps only designs whose id also has a preloaded image.
    EXPECT_THAT(select("SELECT id FROM cards_dict JOIN preloaded_images USING (id)"), SizeIs(23));
}

}  // namespace
}  // namespace brambek
