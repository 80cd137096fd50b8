/*
 * Answers which visuals exist and which the player owns, out of two SQLite databases. The
 * dictionary is only read here, while the documents take the rows and ids that are added.
 * Ownership and the list of new cards are bare ids, kept apart from the rows that describe a
 * visual, so adding an id to them does not add its row. The built-in rows are stored by
 * checkAndGenerateDeck, and checkDeckIDs compares the selected visuals with the owned ids, so its
 * result depends on ownership being filled in first.
 */
#include "shell/catalogue.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <map>

#include "base/numbers.h"
#include "shell/constants.h"
#include "shell/database.h"
#include "shell/settings.h"

namespace brambek {
namespace {

constexpr const char* allRows = "SELECT id, pic, stars, old, type, ver FROM cards_dict";
constexpr const char* rowByID = "SELECT id, pic, stars, old, type, ver FROM cards_dict WHERE id = ?";

// Columns are read by position, so a query whose rows come here must select id, pic, stars, old,
// type and ver in that order. A type outside 1 to 3, such as 7, is read as a back, which keeps the
// cast within the enum.
Visual visualOf(const SQLite::Statement& row) {
    const int type = row.getColumn(4).getInt();
    return {.id = row.getColumn(0).getInt(),
            .pic = row.getColumn(1).getString(),
            .stars = row.getColumn(2).getInt(),
            .old = row.getColumn(3).getInt() != 0,
            .type = type >= 1 && type <= 3 ? static_cast<VisualType>(type) : VisualType::back,
            .ver = row.getColumn(5).getString()};
}

// Binds the id to the first placeholder. A query with more of them, as in `add`, binds the rest
// from 2 on.
SQLite::Statement withID(SQLite::Database& database, const char* query, int id) {
    SQLite::Statement statement(database, query);
    statement.bind(1, id);
    return statement;
}

std::optional<Visual> findIn(SQLite::Database& database, int id) {
    auto row = withID(database, rowByID, id);
    return row.executeStep() ? std::optional(visualOf(row)) : std::nullopt;
}

std::vector<int> ids(SQLite::Database& database, const char* query) {
    std::vector<int> found;
    for (SQLite::Statement rows(database, query); rows.executeStep();) found.push_back(rows.getColumn(0).getInt());
    return found;
}

// Ids 1 to 9 are boards, 10 and 11 faces, 12 to 23 backs; the three default ids are among them.
// From 13 on the picture number is the id less 11, so 13 has picture "2" and 23 has picture "12".
std::vector<Visual> builtInVisuals() {
    std::vector<Visual> visuals;
    for (int id = 1; id <= 9; ++id) visuals.push_back({id, toText(id), 1, false, VisualType::board, "1"});
    visuals.push_back({10, "1", 2, true, VisualType::face, "1"});
    visuals.push_back({11, "2", 2, false, VisualType::face, "1"});
    visuals.push_back({12, "1", 2, true, VisualType::back, "1"});
    for (int id = 13; id <= 23; ++id) visuals.push_back({id, toText(id - 11), 1, false, VisualType::back, "1"});
    return visuals;
}

}  // namespace

int defaultVisual(VisualType type) {
    return type == VisualType::face ? defaultFace : type == VisualType::board ? defaultBoard : defaultBack;
}

Catalogue::Catalogue(SQLite::Database& documents, SQLite::Database& dictionary, Settings& settings)
    : documents_(documents), dictionary_(dictionary), settings_(settings) {}

std::optional<Visual> Catalogue::find(int id) const {
    const auto stored = findIn(documents_, id);
    return stored ? stored : findShipped(id);
}

std::optional<Visual> Catalogue::findShipped(int id) const {
    return findIn(dictionary_, id);
}

std::vector<Visual> Catalogue::all() const {
    std::map<int, Visual> merged;
    // The order matters: the documents come second, so their row overwrites a dictionary row with
    // the same id. The map then yields the ids in ascending order.
    for (SQLite::Database* database : {&dictionary_, &documents_}) {
        for (SQLite::Statement rows(*database, allRows); rows.executeStep();) {
            merged[rows.getColumn(0).getInt()] = visualOf(rows);
        }
    }
    std::vector<Visual> visuals;
    for (auto& [id, visual] : merged) visuals.push_back(std::move(visual));
    return visuals;
}

bool Catalogue::isPreloaded(int id) const {
    return withID(dictionary_, "SELECT 1 FROM preloaded_images WHERE id = ?", id).executeStep();
}

// A row whose id is already stored stays as it is, even if the new one differs in `ver` or `pic`.
void Catalogue::add(const Visual& visual) {
    auto row = withID(documents_,
                      "INSERT OR IGNORE INTO cards_dict (id, pic, stars, old, type, ver) "
                      "VALUES (?, ?, ?, ?, ?, ?)",
                      visual.id);
    row.bind(2, visual.pic);
    row.bind(3, visual.stars);
    row.bind(4, visual.old ? 1 : 0);
    row.bind(5, static_cast<int>(visual.type));
    row.bind(6, visual.ver);
    row.exec();
}

bool Catalogue::owns(int id) const {
    return withID(documents_, "SELECT 1 FROM user_cards WHERE id = ?", id).executeStep();
}

std::vector<int> Catalogue::owned() const {
    return ids(documents_, "SELECT id FROM user_cards ORDER BY id");
}

void Catalogue::addOwned(int id) {
    withID(documents_, "INSERT OR IGNORE INTO user_cards (id) VALUES (?)", id).exec();
}

void Catalogue::replaceOwned(std::span<const Visual> visuals) {
    // The old ids go first, inside the transaction, so a failure halfway brings them back instead
    // of leaving the player with a partial collection.
    inTransaction(documents_, [&] {
        documents_.exec("DELETE FROM user_cards");
        for (const Visual& visual : visuals) {
            addOwned(visual.id);
            add(visual);
        }
        // The defaults are added whatever the list held; one that was in it already is ignored as
        // a duplicate.
        for (const int id : {defaultFace, defaultBack, defaultBoard}) addOwned(id);
    });
}

void Catalogue::addNewCardToCollection(int cardID) {
    withID(documents_, "INSERT OR IGNORE INTO new_cards_in_collection (id) VALUES (?)", cardID).exec();
}

void Catalogue::cleanNewCardsInCollection() {
    documents_.exec("DELETE FROM new_cards_in_collection");
}

std::vector<int> Catalogue::newCardsInCollection() const {
    return ids(documents_, "SELECT id FROM new_cards_in_collection ORDER BY id");
}

void Catalogue::checkAndGenerateDeck() {
    // Any stored value marks the work as done; the number itself is not compared.
    if (settings_.getSetting("deck_version")) return;
    inTransaction(documents_, [&] {
        settings_.setSetting("deck_version", 1);
        for (const Visual& visual : builtInVisuals()) add(visual);
    });
}

void Catalogue::checkDeckIDs() {
    // The setting "card" holds the selected back.
    for (const auto& [name, fallback] :
         {std::pair{"face", defaultFace}, {"card", defaultBack}, {"board", defaultBoard}}) {
        if (!owns(settings_.getInt(name))) settings_.setSetting(name, fallback);
    }
}

}  // namespace brambek
