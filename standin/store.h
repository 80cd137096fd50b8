#pragma once
/// The stand-in's database. Values go in and rows come out as JSON, so a query can name its columns for the wire.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "base/json.h"

namespace SQLite {
class Database;
}

namespace brambek::standin {

/// Every call throws when the database fails; the router answers that with status 500.
class Store {
public:
    using Parameters = std::initializer_list<Json>;

    static constexpr const char* inMemory = ":memory:";

    explicit Store(const std::string& path);
    ~Store();

    /// Runs several statements without parameters: a feature's CREATE TABLE IF NOT EXISTS.
    void define(const char* sql);
    /// Returns how many rows changed.
    int run(const std::string& sql, Parameters parameters = {});
    /// An array of objects, keyed by column name.
    Json rows(const std::string& sql, Parameters parameters = {});
    /// The first row, or null.
    Json row(const std::string& sql, Parameters parameters = {}) { return rows(sql, parameters)[0]; }
    /// The first column of the first row; 0 when there is none.
    std::int64_t number(const std::string& sql, Parameters parameters = {});
    std::int64_t lastInsertedID() const;

    /// Keeps all of `writes` when it returns true, and none of them otherwise. May be nested.
    bool transaction(const std::function<bool()>& writes);

private:
    std::unique_ptr<SQLite::Database> database_;
};

}  // namespace brambek::standin
