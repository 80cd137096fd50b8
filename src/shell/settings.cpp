/*
 * Keeps named values as text in two SQLite tables, a plain one and a secured one whose rows carry
 * a hash from the signer. Reads take the row with the lowest id and turn text into numbers only on
 * the way out; writes update first and insert only when no row has the name. Every change to a
 * secured value has to go through setSettingSecured, because checkTableHash deletes each row whose
 * hash does not fit its content. The database is held by reference and must outlive this object.
 */
#include "shell/settings.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "base/numbers.h"
#include "shell/database.h"

namespace brambek {
namespace {

/// Each of them starts at 0.
constexpr std::array<std::string_view, 3> securedDefaults{"balance", "crystals", "email_auth_id"};

// No row and a NULL value give the same empty result, so callers need not tell them apart.
std::optional<std::string> firstValue(SQLite::Database& database, const char* query, std::string_view name) {
    SQLite::Statement row(database, query);
    row.bind(1, std::string(name));
    if (!row.executeStep() || row.getColumn(0).isNull()) return std::nullopt;
    return row.getColumn(0).getString();
}

/// Runs a statement whose parameters are ?1, the name, and ?2, the value. Returns how many rows it changed.
int write(SQLite::Database& database, const char* query, std::string_view name, const std::string& value) {
    SQLite::Statement statement(database, query);
    statement.bind(1, std::string(name));
    statement.bind(2, value);
    return statement.exec();
}

// Whole numbers are tried first because a double would round large ones, beyond 2^53. Other
// numbers are rounded down: "12.7" gives 12, and "-0.5" gives -1.
std::optional<std::int64_t> wholePart(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    if (const auto whole = parseInt64(*text)) return whole;
    const auto number = parseNumber(*text);
    return number ? exactInt64(std::floor(*number)) : std::nullopt;
}

std::int64_t saturatingSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of b tells which
    // end was passed: INT64_MAX plus 1 stays INT64_MAX.
    if (__builtin_add_overflow(a, b, &sum)) return b < 0 ? INT64_MIN : INT64_MAX;
    return sum;
}

}  // namespace

Settings::Settings(SQLite::Database& documents, Signer enhashdid)
    : documents_(documents), enhashdid_(std::move(enhashdid)) {}

std::optional<std::string> Settings::getSetting(std::string_view name) const {
    return firstValue(documents_, "SELECT value FROM settings WHERE name = ? ORDER BY id LIMIT 1", name);
}

void Settings::setSetting(std::string_view name, const SettingValue& value) {
    // SQLite counts every row that matches, even one that already had this value, so writing the
    // same value twice does not insert a second row.
    if (write(documents_, "UPDATE settings SET value = ?2 WHERE name = ?1", name, value.text) > 0) return;
    write(documents_, "INSERT INTO settings (name, value) VALUES (?1, ?2)", name, value.text);
}

void Settings::incrementSetting(std::string_view name, std::int64_t amount) {
    setSetting(name, saturatingSum(getNumber(name), amount));
}

std::int64_t Settings::getNumber(std::string_view name, std::int64_t fallback) const {
    return wholePart(getSetting(name)).value_or(fallback);
}

int Settings::getInt(std::string_view name, int fallback) const {
    // Clamped before the cast, so 3000000000 becomes 2147483647 and does not wrap.
    return static_cast<int>(std::clamp<std::int64_t>(getNumber(name, fallback), INT_MIN, INT_MAX));
}

bool Settings::isOn(std::string_view name) const {
    // Compared as a number, so "1.0" is on as well as "1", while "2" is off.
    return parseNumber(getText(name)) == 1.0;
}

std::optional<std::string> Settings::getSettingSecured(std::string_view name) {
    auto value = firstValue(documents_, "SELECT value FROM settings_secured WHERE name = ? ORDER BY id LIMIT 1", name);
    // Only the names in securedDefaults get a row when they are read. Any other missing name stays
    // missing.
    if (value || std::ranges::count(securedDefaults, name) == 0) return value;
    setSettingSecured(name, 0);
    return "0";
}

std::int64_t Settings::getNumberSecured(std::string_view name) {
    return wholePart(getSettingSecured(name)).value_or(0);
}

void Settings::setSettingSecured(std::string_view name, const SettingValue& value) {
    // One transaction, so that no row is left with a new value and an old hash; checkTableHash
    // would delete such a row.
    transaction([&] {
        if (write(documents_, "UPDATE settings_secured SET value = ?2 WHERE name = ?1", name, value.text) == 0) {
            write(documents_, "INSERT INTO settings_secured (name, value) VALUES (?1, ?2)", name, value.text);
        }
        // The hash covers the id, which a new row has only after the insert, so it is written in a
        // separate step. The lowest id is the row that getSettingSecured reads. It exists here
        // because the name has just been written.
        const auto id = firstValue(documents_, "SELECT min(id) FROM settings_secured WHERE name = ?", name).value();
        write(documents_, "UPDATE settings_secured SET hash = ?2 WHERE id = ?1", id, rowHash(id, name, value.text));
    });
}

void Settings::deleteSettingSecured(std::string_view name) {
    SQLite::Statement statement(documents_, "DELETE FROM settings_secured WHERE name = ?");
    statement.bind(1, std::string(name));
    statement.exec();
}

void Settings::checkTableHash() {
    // Ids are gathered first and deleted after the loop, so the table does not change while the
    // query walks through it. A deleted balance is created again as 0 when it is next read.
    std::vector<std::int64_t> forged;
    SQLite::Statement rows(documents_, "SELECT id, name, value, hash FROM settings_secured");
    while (rows.executeStep()) {
        const auto text = [&](int column) { return rows.getColumn(column).getString(); };
        if (text(3) != rowHash(text(0), text(1), text(2))) forged.push_back(rows.getColumn(0).getInt64());
    }
    for (const std::int64_t id : forged) {
        SQLite::Statement statement(documents_, "DELETE FROM settings_secured WHERE id = ?");
        statement.bind(1, id);
        statement.exec();
    }
}

std::string Settings::rowHash(std::string_view id, std::string_view name, std::string_view value) const {
    std::uint64_t sum = 0;
    for (const std::string_view column : {id, name, value}) {
        // For id "1", name "a" and value "0" the sum is 49² + 97² + 48² = 2401 + 9409 + 2304 =
        // 14114, and its decimal text is what gets signed. Stored hashes depend on this formula:
        // after a change to it, checkTableHash would delete rows written before.
        for (const unsigned char byte : column) sum += std::uint64_t{byte} * byte;
    }
    return enhashdid_(toText(sum));
}

std::int64_t Settings::getTotalGames() const {
    std::int64_t total = 0;
    for (const char* name : {"wins", "loses", "draws", "online_games"}) total = saturatingSum(total, getNumber(name));
    return total;
}

void Settings::transaction(const std::function<void()>& writes) {
    inTransaction(documents_, writes);
}

}  // namespace brambek
