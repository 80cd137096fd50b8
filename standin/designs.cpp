/*
 * Answers questions about the catalogue and its owners from two tables. Designs up to
 * `lastBuiltIn` need no row in `owned_designs`, because the ownership queries count them as
 * everyone's. `load` fills the catalogue, `grant` adds a row only for a design found there, and
 * `takeNews` clears the menu marks that `grant` may have set. The short column names are the wire
 * keys themselves, since the finders select whole rows.
 */
#include "standin/designs.h"

#include "standin/store.h"

namespace brambek::standin {

Designs::Designs(Store& store) : store_(store) {
    store_.define(R"(
        CREATE TABLE IF NOT EXISTS designs (i INTEGER PRIMARY KEY, p TEXT, s INTEGER, o INTEGER, t INTEGER, v TEXT);
        CREATE TABLE IF NOT EXISTS owned_designs (
            user INTEGER, design INTEGER, is_news INTEGER, PRIMARY KEY (user, design)))");
}

void Designs::load(const Json& rows) {
    store_.transaction([&] {
        // A row whose id is already there is replaced, so loading the same files at each start
        // brings changed designs up to date.
        for (const Json& row : rows) {
            store_.run("INSERT OR REPLACE INTO designs VALUES (?, ?, ?, ?, ?, ?)",
                       {row["id"], row["pic"], row["stars"], row["old"], row["type"], row["ver"]});
        }
        return true;
    });
}

Json Designs::find(std::int64_t id) const {
    return store_.row("SELECT * FROM designs WHERE i = ?", {id});
}

Json Designs::downloadable() const {
    return store_.rows("SELECT * FROM designs WHERE i > ? ORDER BY i", {lastBuiltIn});
}

Json Designs::downloadableBacks() const {
    return store_.rows("SELECT * FROM designs WHERE i > ? AND t = 2 ORDER BY i", {lastBuiltIn});
}

Json Designs::ownedBy(protocol::UserID user) const {
    return store_.rows(
        "SELECT * FROM designs WHERE i <= ? OR i IN (SELECT design FROM owned_designs WHERE user = ?) ORDER BY i",
        {lastBuiltIn, user});
}

bool Designs::owns(protocol::UserID user, std::int64_t id) const {
    // Id 23 belongs to everyone, 24 needs a row, and 0 or a negative id is not taken for a
    // built-in one.
    return (id >= 1 && id <= lastBuiltIn) ||
           store_.number("SELECT count(*) FROM owned_designs WHERE user = ? AND design = ?", {user, id}) > 0;
}

bool Designs::grant(protocol::UserID user, std::int64_t id, Notice notice) {
    // Checking ownership first keeps the insert from breaking the primary key, and keeps built-in
    // designs out of the table.
    if (find(id).isNull() || owns(user, id)) return false;
    store_.run("INSERT INTO owned_designs VALUES (?, ?, ?)", {user, id, notice == Notice::inMenu});
    return true;
}

Json Designs::takeNews(protocol::UserID user) {
    const std::int64_t id = store_.number("SELECT design FROM owned_designs WHERE user = ? AND is_news", {user});
    // The mark is cleared before the design is returned, so the next call moves on to another one.
    store_.run("UPDATE owned_designs SET is_news = 0 WHERE user = ? AND design = ?", {user, id});
    return find(id);
}

}  // namespace brambek::standin
