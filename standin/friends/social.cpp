#include "standin/friends/social.h"

namespace brambek::standin::social {

std::string_view serviceRole(UserID id) {
    return id == newsContact ? "admin" : id == supportContact ? "support" : "";
}

// A friendship is a row in each direction. A deleted gift keeps its row, so that its order stays delivered.
void defineTables(Store& store) {
    store.define(R"(
        CREATE TABLE IF NOT EXISTS friendships (user INTEGER, other INTEGER, PRIMARY KEY (user, other));
        CREATE TABLE IF NOT EXISTS friend_requests (sender INTEGER, recipient INTEGER, sent_ms INTEGER,
            PRIMARY KEY (sender, recipient));
        CREATE TABLE IF NOT EXISTS black_lists (user INTEGER, other INTEGER, PRIMARY KEY (user, other));
        CREATE TABLE IF NOT EXISTS options (user INTEGER, name TEXT, value INTEGER, PRIMARY KEY (user, name));
        CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER, recipient INTEGER,
            text TEXT, sent_ms INTEGER, unread INTEGER DEFAULT 1,
            kept_by_sender INTEGER DEFAULT 1, kept_by_recipient INTEGER DEFAULT 1);
        CREATE INDEX IF NOT EXISTS messages_by_pair ON messages (recipient, sender);
        CREATE TABLE IF NOT EXISTS gifts (id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER, recipient INTEGER,
            order_key TEXT, folder TEXT, picture TEXT, premium INTEGER, product TEXT, message TEXT, anonymous INTEGER,
            sent_ms INTEGER, announced INTEGER DEFAULT 0, kept INTEGER DEFAULT 1, UNIQUE (sender, order_key));
        CREATE INDEX IF NOT EXISTS gifts_by_recipient ON gifts (recipient);
    )");
}

std::optional<Account> otherUser(const Core& core, const Call& call) {
    const UserID id = call.number("id").value_or(0);
    return id == call.user.id ? std::nullopt : core.accounts.find(id);
}

bool hasBlocked(Store& store, UserID owner, UserID other) {
    return store.number("SELECT 1 FROM black_lists WHERE user = ? AND other = ?", {owner, other}) != 0;
}

bool hasOption(Store& store, UserID user, std::string_view name) {
    return store.number("SELECT value FROM options WHERE user = ? AND name = ?", {user, name}) != 0;
}

Json latestPresents(Store& store, UserID owner) {
    return store.rows(R"(SELECT picture AS i, folder AS f, premium AS p, product AS pn FROM gifts
                         WHERE recipient = ? AND kept ORDER BY id DESC LIMIT 10)",
                      {owner});
}

std::int64_t countPresents(Store& store, UserID owner) {
    return store.number("SELECT count(*) FROM gifts WHERE recipient = ? AND kept", {owner});
}

}  // namespace brambek::standin::social
