/*
 * Wraps a SQLite database so that parameters enter and rows leave as JSON. Each query prepares its
 * own statement, binds the values in order and converts the columns by their stored type.
 * Transactions are savepoints, which is what lets them nest.
 */
#include "standin/store.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace brambek::standin {
namespace {

// SQLite counts parameters from 1. Whole numbers are bound as integers and other numbers as
// floating point; arrays and objects are stored as their JSON text.
void bindAll(SQLite::Statement& statement, Store::Parameters parameters) {
    int index = 0;
    for (const Json& value : parameters) {
        ++index;
        if (value.isNull()) {
            statement.bind(index);
        } else if (value.isBool()) {
            statement.bind(index, *value.asBool() ? 1 : 0);
        } else if (!value.isNumber()) {
            statement.bind(index, value.isText() ? *value.asText() : value.dump());
        } else if (const auto whole = value.asInt64()) {
            statement.bind(index, *whole);
        } else {
            statement.bind(index, *value.asNumber());
        }
    }
}

// Not a full inverse of `bindAll`: a bool comes back as 1 or 0, and an array or object as text.
Json valueOf(const SQLite::Column& column) {
    if (column.isNull()) return {};
    if (column.isInteger()) return column.getInt64();
    if (column.isFloat()) return column.getDouble();
    return column.getString();
}

}  // namespace

Store::Store(const std::string& path)
    : database_(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
    // With a write-ahead log, NORMAL skips the sync at each commit: a power cut may lose the
    // latest commits but does not corrupt the file.
    define("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

Store::~Store() = default;

void Store::define(const char* sql) {
    database_->exec(sql);
}

int Store::run(const std::string& sql, Parameters parameters) {
    SQLite::Statement statement(*database_, sql);
    bindAll(statement, parameters);
    return statement.exec();
}

Json Store::rows(const std::string& sql, Parameters parameters) {
    SQLite::Statement statement(*database_, sql);
    bindAll(statement, parameters);
    Json found = Json::array();
    while (statement.executeStep()) {
        Json columns = Json::object();
        for (int i = 0; i < statement.getColumnCount(); ++i) {
            columns.set(statement.getColumnName(i), valueOf(statement.getColumn(i)));
        }
        found.push(std::move(columns));
    }
    return found;
}

std::int64_t Store::number(const std::string& sql, Parameters parameters) {
    const Json first = row(sql, parameters);
    // A first column that holds no whole number, such as the NULL of a SUM over no rows, also
    // counts as 0.
    return first.empty() ? 0 : first.items().front().asInt64().value_or(0);
}

std::int64_t Store::lastInsertedID() const {
    return database_->getLastInsertRowid();
}

bool Store::transaction(const std::function<bool()>& writes) {
    // ROLLBACK TO undoes the writes but leaves the savepoint open, hence the RELEASE. Nested calls
    // can share the name, because SQLite picks the innermost match.
    constexpr const char* undo = "ROLLBACK TO work; RELEASE work";
    define("SAVEPOINT work");
    try {
        const bool keep = writes();
        define(keep ? "RELEASE work" : undo);
        return keep;
    } catch (...) {
        // `tryExec` reports failure by its return value, so the first exception is the one that
        // reaches the caller.
        database_->tryExec(undo);
        throw;
    }
}

}  // namespace brambek::standin
