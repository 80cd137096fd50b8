#pragma once
/// The players' accounts: who they are, which devices are theirs, and what they have won.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/constants.h"

namespace brambek::standin {

class Store;
struct Calendar;
using protocol::UserID;

struct Account {
    UserID id = 0;
    std::string name;
    std::string country;
    std::string color;
    std::int64_t coins = 0;
    std::int64_t crystals = 0;
    std::int64_t experience = 0;
    std::int64_t wins = 0;
    std::int64_t loses = 0;
    std::int64_t draws = 0;
    /// 0 once the tier has run out.
    int premiumType = 0;
    /// Both in seconds since 1970.
    std::int64_t premiumUntil = 0;
    std::int64_t registeredAt = 0;
};

enum class Outcome { win, loss, draw };

/// Kept in the tables `accounts`, `devices` and `progress` (victories and experience by day).
class Accounts {
public:
    static constexpr UserID firstUserID = 100'000;
    static constexpr std::int64_t startingCoins = 10'000;
    static constexpr std::size_t maxNameLength = 32;
    /// Below 2^53, so that every peer reads an amount exactly.
    static constexpr std::int64_t maxAmount = 1'000'000'000'000'000;

    Accounts(Store& store, const Calendar& calendar);

    UserID create(std::string_view name, std::string_view deviceID);
    std::optional<Account> find(UserID id) const;

    void bindDevice(UserID id, std::string_view deviceID);
    bool ownsDevice(UserID id, std::string_view deviceID) const;

    /// A negative amount spends. False, with nothing changed, when the result would be below 0 or above `maxAmount`.
    bool addCoins(UserID id, std::int64_t amount) { return add("coins", id, amount); }
    bool addCrystals(UserID id, std::int64_t amount) { return add("crystals", id, amount); }
    /// Also counts for the running season.
    bool addExperience(UserID id, std::int64_t amount);
    /// A victory also counts for today's ranking.
    void recordMatch(UserID id, Outcome outcome);

    /// False unless `code` has two letters.
    bool setCountry(UserID id, std::string_view code);
    void setPremium(UserID id, int premiumType, std::int64_t untilUnixSeconds);
    /// Lengthens the running tier, or starts the lowest.
    void addPremiumDays(UserID id, std::int64_t days);

private:
    bool add(std::string_view column, UserID id, std::int64_t amount);
    void addProgress(UserID id, std::int64_t wins, std::int64_t experience);

    Store& store_;
    const Calendar& calendar_;
};

}  // namespace brambek::standin
