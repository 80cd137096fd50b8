/*
 * Keeps player accounts in SQL tables, with their devices and a record of wins and experience for
 * each day. Counters change through add, which refuses a result outside its range, and a
 * successful gain of experience or a win is then also written to the current day. Reading goes
 * through find, which works out from the calendar whether premium still runs.
 */
#include "standin/accounts.h"

#include <fmt/format.h>

#include "standin/calendar.h"
#include "standin/store.h"

namespace brambek::standin {

Accounts::Accounts(Store& store, const Calendar& calendar) : store_(store), calendar_(calendar) {
    store_.define(R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id INTEGER PRIMARY KEY, name TEXT NOT NULL, country TEXT DEFAULT '', color TEXT DEFAULT '',
            coins INTEGER NOT NULL, crystals INTEGER DEFAULT 0, experience INTEGER DEFAULT 0,
            wins INTEGER DEFAULT 0, loses INTEGER DEFAULT 0, draws INTEGER DEFAULT 0,
            premium_type INTEGER DEFAULT 0, premium_until INTEGER DEFAULT 0, registered_at INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS devices (user INTEGER, device TEXT, PRIMARY KEY (user, device));
        CREATE TABLE IF NOT EXISTS progress (
            user INTEGER, day INTEGER, wins INTEGER, experience INTEGER, PRIMARY KEY (user, day)))");
}

UserID Accounts::create(std::string_view name, std::string_view deviceID) {
    // On an empty table max(id) is NULL, and so is NULL + 1, so coalesce falls back to the first
    // ID. Otherwise the new ID is one above the highest.
    const UserID id = store_.number("SELECT coalesce(max(id) + 1, ?) FROM accounts", {firstUserID});
    store_.run("INSERT INTO accounts (id, name, coins, registered_at) VALUES (?, ?, ?, ?)",
               {id, name, startingCoins, calendar_.unixSeconds()});
    bindDevice(id, deviceID);
    return id;
}

std::optional<Account> Accounts::find(UserID id) const {
    const Json row = store_.row("SELECT * FROM accounts WHERE id = ?", {id});
    if (row.isNull()) return std::nullopt;

    // A column that is NULL or of another type reads as empty text or 0.
    const auto text = [&](std::string_view column) { return row[column].asText().value_or(""); };
    const auto number = [&](std::string_view column) { return row[column].asInt64().value_or(0); };
    // Expiry is worked out on reading, and the row is left alone: once the end is reached the type
    // reads as 0, while `premiumUntil` still gives the old end.
    const bool isPremium = number("premium_until") > calendar_.unixSeconds();
    return Account{
        .id = id,
        .name = text("name"),
        .country = text("country"),
        .color = text("color"),
        .coins = number("coins"),
        .crystals = number("crystals"),
        .experience = number("experience"),
        .wins = number("wins"),
        .loses = number("loses"),
        .draws = number("draws"),
        .premiumType = isPremium ? static_cast<int>(number("premium_type")) : 0,
        .premiumUntil = number("premium_until"),
        .registeredAt = number("registered_at"),
    };
}

void Accounts::bindDevice(UserID id, std::string_view deviceID) {
    // Binding the same pair again does nothing, thanks to the primary key.
    store_.run("INSERT OR IGNORE INTO devices VALUES (?, ?)", {id, deviceID});
}

bool Accounts::ownsDevice(UserID id, std::string_view deviceID) const {
    return store_.number("SELECT count(*) FROM devices WHERE user = ? AND device = ?", {id, deviceID}) > 0;
}

bool Accounts::addExperience(UserID id, std::int64_t amount) {
    // A refused change must not reach the day's record, or the days would add up to more than the
    // total.
    if (!add("experience", id, amount)) return false;
    addProgress(id, 0, amount);
    return true;
}

void Accounts::recordMatch(UserID id, Outcome outcome) {
    const bool recorded = add(outcome == Outcome::win ? "wins" : outcome == Outcome::loss ? "loses" : "draws", id, 1);
    // The day's record has no columns for losses and draws, so only a win goes there.
    if (recorded && outcome == Outcome::win) addProgress(id, 1, 0);
}

bool Accounts::setCountry(UserID id, std::string_view code) {
    // The pattern stands in the condition, so false means either an unknown account or a code that
    // is not exactly two Latin letters. The case is stored as given.
    return store_.run("UPDATE accounts SET country = ?1 WHERE id = ?2 AND ?1 GLOB '[A-Za-z][A-Za-z]'", {code, id}) == 1;
}

void Accounts::setPremium(UserID id, int premiumType, std::int64_t untilUnixSeconds) {
    store_.run("UPDATE accounts SET premium_type = ?, premium_until = ? WHERE id = ?",
               {premiumType, untilUnixSeconds, id});
}

void Accounts::addPremiumDays(UserID id, std::int64_t days) {
    const auto account = find(id);
    if (!account) return;
    // Days are added to time still left: with 3 days to go, 7 more end 10 days from now, but after
    // expiry they count from now.
    const std::int64_t from = std::max(account->premiumUntil, calendar_.unixSeconds());
    // A running type 2 stays 2. An expired one was read as 0 by find, so it comes back as type 1.
    setPremium(id, std::max(account->premiumType, 1), from + days * Calendar::secondsPerDay);
}

// The range is tested in the same statement that writes: with 50 stored, an amount of -80 would
// give -30, so no row changes and the result is false, as for an unknown ID. The column is
// formatted in because SQL parameters stand only for values.
bool Accounts::add(std::string_view column, UserID id, std::int64_t amount) {
    const auto sql =
        fmt::format("UPDATE accounts SET {0} = {0} + ?1 WHERE id = ?2 AND {0} + ?1 BETWEEN 0 AND ?3", column);
    return store_.run(sql, {amount, id, maxAmount}) == 1;
}

void Accounts::addProgress(UserID id, std::int64_t wins, std::int64_t experience) {
    // The first gain of a day inserts the row. Later ones hit the key of user and day and are
    // added to the stored numbers, so wins of 1 and then 1 give 2.
    store_.run(R"(INSERT INTO progress VALUES (?1, ?2, ?3, ?4)
                  ON CONFLICT DO UPDATE SET wins = wins + ?3, experience = experience + ?4)",
               {id, calendar_.day(), wins, experience});
}

}  // namespace brambek::standin
