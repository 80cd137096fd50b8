#pragma once
/// Opening the game's SQLite files.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace SQLite {
class Database;
}

namespace brambek {

class Files;
class Problems;

/// Opens the database `name` in the documents folder and runs `schema` on it. A damaged file is set aside under
/// another name and a new one is begun.
Result<std::unique_ptr<SQLite::Database>> openStore(const Files& files, const std::string& name, const char* schema);

/// For a store that the game can do without: when it cannot be used, that is reported and one in memory stands in.
std::unique_ptr<SQLite::Database> openStoreOrMemory(const Files& files, Problems& problems, const std::string& name,
                                                    const char* schema);

/// The store of the settings and the visual catalogue.
Result<std::unique_ptr<SQLite::Database>> openDocuments(const Files& files);

/// The shipped dictionary, read-only. When it is missing or damaged that is reported and an empty one stands in.
std::unique_ptr<SQLite::Database> openDictionary(const Files& files, Problems& problems);

/// Whether an error's text is SQLite's for a disk that is full, read-only or failing: nothing that the game can mend.
bool isStorageFailure(std::string_view message);

/// Runs `writes` so that all of them are stored or none. May be nested.
void inTransaction(SQLite::Database& database, const std::function<void()>& writes);

}  // namespace brambek
