/*
 * Opens the game's SQLite files and decides what happens when one cannot be used. A writable store
 * goes through openChecked, which tests the file before it runs the schema; openStore answers
 * damage by setting the file aside and trying once more, and other errors by returning a Failure.
 * The dictionary takes a separate path, because it is opened read-only and is never set aside or
 * rebuilt on disk. Grouped writes, the schema included, go through inTransaction.
 */
#include "shell/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <filesystem>

#include "base/log.h"
#include "base/problems.h"
#include "platform/files.h"

namespace brambek {
namespace {

// How long SQLite keeps trying for a lock held by another connection before it reports the
// database as busy.
constexpr int busyTimeoutMs = 2000;

// The closing queries fail on a file whose tables of these names are not ours.
constexpr const char* documentsSchema = R"(
    CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, value TEXT);
    CREATE TABLE IF NOT EXISTS ad_energy (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, date INTEGER, status INTEGER);
    CREATE TABLE IF NOT EXISTS settings_secured (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, value TEXT, hash TEXT DEFAULT '');
    CREATE TABLE IF NOT EXISTS cards_dict (
        id INTEGER PRIMARY KEY AUTOINCREMENT, pic TEXT, stars INTEGER, old INTEGER DEFAULT '0',
        type INTEGER DEFAULT '1', ver TEXT);
    CREATE INDEX IF NOT EXISTS pic ON cards_dict (pic);
    CREATE TABLE IF NOT EXISTS user_cards (id INTEGER PRIMARY KEY AUTOINCREMENT);
    CREATE TABLE IF NOT EXISTS new_cards_in_collection (id INTEGER PRIMARY KEY AUTOINCREMENT);
    SELECT id, name, value FROM settings LIMIT 0;
    SELECT id, name, value, hash FROM settings_secured LIMIT 0;
    SELECT id, pic, stars, old, type, ver FROM cards_dict LIMIT 0;
)";

constexpr const char* emptyDictionary = R"(
    CREATE TABLE countries (upper TEXT, name_ru TEXT, name_en TEXT);
    CREATE TABLE anecdotes (id INTEGER, text TEXT);
    CREATE TABLE game_phrases (phrase_type INTEGER, ru TEXT, en TEXT);
    CREATE TABLE cards_dict (id INTEGER, pic TEXT, stars INTEGER, old INTEGER, type INTEGER, ver TEXT);
    CREATE TABLE preloaded_images (id INTEGER);
)";

// The argument 1 ends the check at the first problem found. A sound file yields the single row
// "ok".
void checkPages(SQLite::Database& database) {
    if (database.execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw SQLite::Exception("the file is damaged", SQLITE_CORRUPT);
    }
}

std::unique_ptr<SQLite::Database> openChecked(const std::string& path, const char* schema) {
    auto database =
        std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
    // SQLite may open a write-protected file read-only although writing was asked for, so this is
    // tested here instead of showing up at the first write.
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1) {
        throw SQLite::Exception("the file is read-only", SQLITE_READONLY);
    }
    checkPages(*database);
    // Settings are written in the middle of frames; with a write-ahead log no commit waits for the disk.
    database->exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    // A file that fails a statement of the schema keeps none of the tables that earlier statements
    // created.
    inTransaction(*database, [&] { database->exec(schema); });
    return database;
}

/// A full disk, a lock or a missing right is no reason to give up the player's data.
bool meansDamage(const SQLite::Exception& error) {
    // SQLITE_ERROR is included because the closing queries of a schema raise it when a table lacks
    // an expected column.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

void setAside(const std::string& path) {
    std::error_code ignored;
    std::string target = path + ".damaged";
    // Finds the first free name: "data.db.damaged", then "data.db.damaged2", "data.db.damaged3"
    // and so on, so an earlier set-aside file is not overwritten.
    for (int number = 2; std::filesystem::exists(target, ignored); ++number) {
        target = fmt::format("{}.damaged{}", path, number);
    }
    // The companion files move along with the database, because a write-ahead log or journal left
    // behind could be taken for the new file's own. Those that do not exist only set the ignored
    // error code.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::rename(path + suffix, target + suffix, ignored);
    }
    logWarning("{} is damaged and was set aside as {}", path, target);
}

}  // namespace

Result<std::unique_ptr<SQLite::Database>> openStore(const Files& files, const std::string& name, const char* schema) {
    const std::string path = files.path(name, Folder::documents);
    // At most two rounds: the second either opens the fresh file or returns the failure, so damage
    // cannot make this loop forever.
    for (bool firstTry = true;; firstTry = false) {
        try {
            return openChecked(path, schema);
        } catch (const SQLite::Exception& error) {
            if (!firstTry || !meansDamage(error)) return Failure{fmt::format("cannot use {}: {}", path, error.what())};
            // The failed connection is already closed here, since unwinding destroyed it before
            // the handler began; the rename does not touch an open database.
            setAside(path);
        }
    }
}

std::unique_ptr<SQLite::Database> openStoreOrMemory(const Files& files, Problems& problems, const std::string& name,
                                                    const char* schema) {
    auto store = openStore(files, name, schema);
    if (store) return std::move(*store);
    problems.report(store.error());
    return openChecked(":memory:", schema);
}

Result<std::unique_ptr<SQLite::Database>> openDocuments(const Files& files) {
    return openStore(files, "data.db", documentsSchema);
}

std::unique_ptr<SQLite::Database> openDictionary(const Files& files, Problems& problems) {
    try {
        auto database = std::make_unique<SQLite::Database>(files.path("data.db", Folder::resource));
        checkPages(*database);
        database->exec("SELECT 1 FROM countries, anecdotes, game_phrases, cards_dict, preloaded_images LIMIT 0");
        return database;
    } catch (const SQLite::Exception& error) {
        problems.report(fmt::format("missing or damaged dictionary data.db: {}", error.what()));
        auto database = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
        database->exec(emptyDictionary);
        return database;
    }
}

bool isStorageFailure(std::string_view message) {
    // Only the message is at hand here, not the code, so SQLite's own wording for each code is
    // searched for within it.
    for (const int code : {SQLITE_FULL, SQLITE_READONLY, SQLITE_IOERR, SQLITE_CANTOPEN}) {
        if (message.find(sqlite3_errstr(code)) != std::string_view::npos) return true;
    }
    return false;
}

void inTransaction(SQLite::Database& database, const std::function<void()>& writes) {
    // With autocommit off a transaction is already open, and SQLite refuses a second BEGIN. The
    // writes then join the outer one and are stored or dropped with it.
    if (sqlite3_get_autocommit(database.getHandle()) == 0) return writes();
    // Taking the write lock at once lets a second game on the same home wait for its turn instead of failing.
    SQLite::Transaction transaction(database, SQLite::TransactionBehavior::IMMEDIATE);
    // If this throws, the commit is skipped, the transaction's destructor rolls back, and the
    // exception goes on to the caller.
    writes();
    transaction.commit();
}

}  // namespace brambek
