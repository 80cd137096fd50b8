/*
 * Checks the stored settings and the card catalogue through a running game instead of in
 * isolation. The tests write through the game's own objects or through script lines, then read
 * back through those objects or with plain SQL. Several restart the game in between, because
 * edited secured rows are rejected and values that hold for one run are reset only at a start.
 * Secured values sit in their own table beside a hash that depends on the device, so changing the
 * value, the hash or the device identifier makes a row fall back.
 */
#include "shell/settings.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "protocol/signing.h"
#include "shell/catalogue.h"
#include "shell/player.h"
#include "shell/sounds.h"
#include "tests/support/games.h"

namespace brambek {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The test framework builds a new fixture for each test, so no rows carry over from one to the
// next. settings() asks for the current game on each call and can be used again after a restart.
struct Store : testing::Test {
    Settings& settings() { return games.game().settings; }
    // The query goes between double quotes in the script line, so the queries passed here use none
    // themselves.
    Json rows(std::string_view query) { return games.run(fmt::format("sql \"{}\"", query))["rows"]; }

    Games games;
};

TEST_F(Store, KeepsOneRowOfTextForEachName) {
    // Pasted into SQL text, this would close the string and drop the table. It serves as name and
    // as value, so both have to reach the database as plain data.
    const std::string hostile = "'); DROP TABLE settings; --";
    settings().setSetting(hostile, 1);
    settings().setSetting(hostile, hostile);
    EXPECT_EQ(settings().getSetting(hostile), hostile);
    EXPECT_EQ(rows("SELECT name FROM settings GROUP BY name HAVING count(*) > 1"), Json::array());
    EXPECT_EQ(settings().getSetting("absent"), std::nullopt);

    // A missing row and a text that is no number both count as 0, giving 1 with the default step
    // and 0 + 3 = 3. The last sum, 4 + 5,000,000,000, does not fit in 32 bits.
    settings().incrementSetting("absent");
    settings().incrementSetting(hostile, 3);
    settings().setSetting("wins", "4");
    settings().incrementSetting("wins", 5'000'000'000);
    EXPECT_EQ(settings().getSetting("absent"), "1");
    EXPECT_EQ(settings().getSetting(hostile), "3");
    EXPECT_EQ(settings().getSetting("wins"), "5000000004");
}

TEST_F(Store, SealsASecuredRowWithTheSquaresOfItsBytes) {
    const std::string hash = enhashdid(protocol::SigningTexts{}, games.game().player.device_id, "76893");
    EXPECT_EQ(rows("SELECT * FROM settings_secured")[0],
              Json::object({{"id", 1}, {"name", "balance"}, {"value", "0"}, {"hash", hash}}));
    // Asking for an unknown name must not add a row, which is why the count is taken after this
    // lookup.
    EXPECT_EQ(settings().getSettingSecured("unknown"), std::nullopt);
    EXPECT_EQ(rows("SELECT * FROM settings_secured").size(), 3u);
}

TEST_F(Store, AnEditedSecuredRowFallsBackAtTheNextStart) {
    // The UPDATE changes a value behind its hash and the INSERT adds a row with no hash. Only the
    // crystals row still matches at the restart, so it keeps 7 while balance returns to 0 and
    // gift1id is not found.
    games.run(R"(setsecured balance 500
                 setsecured crystals 7
                 sql "UPDATE settings_secured SET value = '999999' WHERE name = 'balance'"
                 sql "INSERT INTO settings_secured (name, value) VALUES ('gift1id', '5');"
                 restart)");
    EXPECT_EQ(settings().getSettingSecured("balance"), "0");
    EXPECT_EQ(settings().getSettingSecured("crystals"), "7");
    EXPECT_EQ(settings().getSettingSecured("gift1id"), std::nullopt);

    // The crystals row itself is untouched here. Its hash was made for the former device
    // identifier, so it no longer matches and 7 becomes 0.
    games.client().files.write("device_identifier", Folder::documents, "another device");
    games.run("restart");
    EXPECT_EQ(settings().getSettingSecured("crystals"), "0");
}

TEST_F(Store, ASecuredValueIsNeverStoredWithoutItsHash) {
    // The trigger aborts an update of the hash column. If value and hash were written separately,
    // 600 would remain beside the hash of 500 and the next start would reject the row; reading 500
    // shows that the failed write left nothing behind.
    games.run(R"(setsecured balance 500
        sql "CREATE TRIGGER full BEFORE UPDATE OF hash ON settings_secured BEGIN SELECT RAISE(ABORT, 'full'); END")");
    EXPECT_ANY_THROW(settings().setSettingSecured("balance", 600));
    games.run("sql 'DROP TRIGGER full' \n restart");
    EXPECT_EQ(settings().getSettingSecured("balance"), "500");
}

TEST_F(Store, ALaterStartKeepsChoicesAndResetsOnlyWhatHoldsForOneRun) {
    const struct {
        const char* name;
        const char* stored;
        const char* afterStart;
    } cases[] = {
        {"sound", "2", "2"},
        {"deck_sort_type", "2", "2"},
        {"selected_country", "DE", "DE"},
        {"onlineCreateGameDeckSortType", "1", "0"},
        {"onlineCreateGamePermanentTrump", "0", "3"},
        {"base_domain_index", "5", "1"},
        {"last_network_game_status", "2", "0"},
        {"session_game_played", "1", "0"},
        {"user_id", "5", "812"},
        {"face", "11", "11"},
        {"card", "40", "12"},
    };
    // The starting values are checked first, so that DE and the silence after the restart can only
    // come from what was stored.
    EXPECT_EQ(settings().getSetting("selected_country"), "KZ");
    EXPECT_TRUE(games.game().sounds.soundsEnabled);
    for (const auto& each : cases) settings().setSetting(each.name, each.stored);
    // Owning design 11 lets face keep it. Nothing here grants 40, so card falls back to 12.
    games.game().catalogue.addOwned(11);
    // The name in the DELETE has to match the stored spelling exactly, or no row is removed. The
    // secured id 812 takes precedence over the plain user_id of 5.
    games.run(R"(sql "DELETE FROM settings WHERE name = 'onlineCreateGmaeDeckSortTypeReset'"
                 setsecured email_auth_id 812
                 restart)");

    for (const auto& each : cases) EXPECT_EQ(settings().getSetting(each.name), each.afterStart) << each.name;
    EXPECT_TRUE(games.game().player.isAuthorized);
    EXPECT_EQ(games.game().player.userID, 812);
    games.game().sounds.play(games.game().sounds.button);
    EXPECT_THAT(games.client().audio.played, IsEmpty());
}

TEST_F(Store, TheCatalogueIsSeededAsItIsShippedAndKeepsItsRows) {
    Catalogue& catalogue = games.game().catalogue;
    EXPECT_EQ(rows("SELECT id FROM cards_dict").size(), 23u);
    const auto fields = [](const Visual& v) { return std::tuple(v.pic, v.stars, v.old, v.type); };
    for (int id = 1; id <= 23; ++id) {
        EXPECT_EQ(fields(catalogue.find(id).value()), fields(catalogue.findShipped(id).value())) << id;
    }

    catalogue.addOwned(5);
    // Design 23 is already in the catalogue and keeps its picture, and of the two entries for 77
    // the first stays. The replaced ownership loses 5, which the list does not name, but 1, 10 and
    // 12 remain although it does not name them either.
    const Visual fromServer[] = {{.id = 23, .pic = "other"}, {.id = 77, .pic = "new"}, {.id = 77, .pic = "twice"}};
    catalogue.replaceOwned(fromServer);
    EXPECT_THAT(catalogue.owned(), ElementsAre(1, 10, 12, 23, 77));
    EXPECT_EQ(catalogue.find(23)->pic, "12");
    EXPECT_EQ(catalogue.all().back().pic, "new");

    catalogue.addNewCardToCollection(15);
    catalogue.addNewCardToCollection(15);
    EXPECT_THAT(catalogue.newCardsInCollection(), ElementsAre(15));
    catalogue.cleanNewCardsInCollection();
    EXPECT_THAT(catalogue.newCardsInCollection(), IsEmpty());
}

}  // namespace
}  // namespace brambek
