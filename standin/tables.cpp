/*
 * Keeps the active online tables in two SQL tables: one row per table, with its options as JSON
 * text, and one row per user that ties the user to a table. open ties the host, start ties the
 * players and marks the table running, and close deletes both kinds of row before it announces the
 * id. Lookups turn rows back into Table values through one helper, and times come from the shared
 * calendar.
 */
#include "standin/tables.h"

#include "standin/calendar.h"
#include "standin/store.h"

namespace brambek::standin {
namespace {

std::optional<Table> tableOf(const Json& row) {
    const TableID id = row["id"].asText().value_or("");
    // open stores the options before the id exists, so the id is put into the record here, before
    // it is read.
    const auto record = protocol::readTableRecord(Json::decode(row["options"].asText().value_or("")).set("id", id));
    if (!record) return std::nullopt;
    return Table{id, row["host"].asInt64().value_or(0), record->options,
                 row["running"].asInt() == 1 ? TableStage::running : TableStage::waiting};
}

}  // namespace

Tables::Tables(Store& store, const Calendar& calendar) : store_(store), calendar_(calendar) {
    store_.define(R"(
        CREATE TABLE IF NOT EXISTS tables (
            id INTEGER PRIMARY KEY AUTOINCREMENT, host INTEGER, options TEXT, running INTEGER, heard_at INTEGER);
        CREATE TABLE IF NOT EXISTS table_players (user INTEGER PRIMARY KEY, table_id INTEGER))");
}

Table Tables::open(UserID host, const protocol::TableOptions& options) {
    store_.run("INSERT INTO tables VALUES (NULL, ?, ?, 0, ?)",
               {host, toJson(protocol::TableRecord{.options = options}), calendar_.unixMs});
    const TableID id = std::to_string(store_.lastInsertedID());
    // user is the primary key, so this moves a host who is still tied to another table.
    store_.run("INSERT OR REPLACE INTO table_players VALUES (?, ?)", {host, id});
    return {id, host, options};
}

void Tables::heartbeat(const TableID& id) {
    store_.run("UPDATE tables SET heard_at = ? WHERE id = ?", {calendar_.unixMs, id});
}

void Tables::closeSilent() {
    // A table heard at 40000 goes once the clock reads 100000, not at 99999; running tables are
    // exempt.
    const std::int64_t limit = calendar_.unixMs - heartbeatLimitMs;
    for (const Json& row : store_.rows("SELECT id FROM tables WHERE NOT running AND heard_at <= ?", {limit})) {
        close(*row["id"].asText());
    }
}

void Tables::start(const TableID& id, std::span<const UserID> players) {
    store_.transaction([&] {
        for (const UserID user : players) store_.run("INSERT OR REPLACE INTO table_players VALUES (?, ?)", {user, id});
        return store_.run("UPDATE tables SET running = 1 WHERE id = ?", {id}) == 1;
    });
}

void Tables::close(const TableID& id) {
    const bool existed = store_.transaction([&] {
        store_.run("DELETE FROM table_players WHERE table_id = ?", {id});
        return store_.run("DELETE FROM tables WHERE id = ?", {id}) == 1;
    });
    // Emitted after the rows are gone, and not for a second close. Listeners get a copy, which
    // stays valid if one of them destroys what id refers to.
    if (existed) closed.emit(TableID(id));
}

std::optional<Table> Tables::find(const TableID& id) const {
    // SQLite would also take "07" and "7.0" for table 7, but they name other channels.
    return tableOf(store_.row("SELECT * FROM tables WHERE id = ?1 AND CAST(id AS TEXT) = ?1", {id}));
}

std::optional<Table> Tables::activeTableOf(UserID user) const {
    return tableOf(
        store_.row("SELECT tables.* FROM tables JOIN table_players ON table_id = id WHERE user = ?", {user}));
}

std::vector<Table> Tables::all(TableStage stage) const {
    std::vector<Table> tables;
    const bool running = stage == TableStage::running;
    for (const Json& row : store_.rows("SELECT * FROM tables WHERE running = ? ORDER BY id", {running})) {
        if (auto table = tableOf(row)) tables.push_back(std::move(*table));
    }
    return tables;
}

}  // namespace brambek::standin
