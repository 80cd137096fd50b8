#pragma once
/// The game's memory between runs: named texts in the documents database. Nothing is cached.

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace SQLite {
class Database;
}

namespace brambek {

/// What a setting can be given: a text or a whole number. A flag is written as 1 or 0 by its caller.
struct SettingValue {
    SettingValue(std::string value) : text(std::move(value)) {}
    SettingValue(std::string_view value) : text(value) {}
    SettingValue(const char* value) : text(value) {}
    template <std::integral Number>
    requires(!std::same_as<Number, bool>) SettingValue(Number value) : text(std::to_string(value)) {}

    std::string text;
};

class Settings {
public:
    /// The keyed digest, bound to this device, with which secured rows are sealed.
    using Signer = std::function<std::string(std::string_view)>;

    Settings(SQLite::Database& documents, Signer enhashdid);

    std::optional<std::string> getSetting(std::string_view name) const;
    void setSetting(std::string_view name, const SettingValue& value);
    /// Text that is no number counts as 0.
    void incrementSetting(std::string_view name, std::int64_t amount = 1);

    /// The setting as a whole number; `fallback` when it is absent or no number.
    std::int64_t getNumber(std::string_view name, std::int64_t fallback = 0) const;
    /// `getNumber` for options and ids, held within the range of an int.
    int getInt(std::string_view name, int fallback = 0) const;
    /// The setting, or "" when it is absent.
    std::string getText(std::string_view name) const { return getSetting(name).value_or(""); }
    /// Whether the setting reads as the number 1.
    bool isOn(std::string_view name) const;

    /// Secured settings hold what a player would gain by editing the file. An absent one that has a default
    /// (`balance`, `crystals`, `email_auth_id`) is stored with it.
    std::optional<std::string> getSettingSecured(std::string_view name);
    std::int64_t getNumberSecured(std::string_view name);
    void setSettingSecured(std::string_view name, const SettingValue& value);
    void deleteSettingSecured(std::string_view name);

    /// Deletes every secured row that was edited outside the game or comes from another device.
    void checkTableHash();

    /// Offline and online matches finished on this device.
    std::int64_t getTotalGames() const;

    /// Runs `writes` so that all of them are stored or none. May be nested.
    void transaction(const std::function<void()>& writes);

private:
    std::string rowHash(std::string_view id, std::string_view name, std::string_view value) const;

    SQLite::Database& documents_;
    Signer enhashdid_;
};

}  // namespace brambek
