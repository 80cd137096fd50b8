#pragma once
/// The requests that list and claim daily, level and season rewards.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "services/gateway.h"
#include "shell/catalogue.h"

namespace brambek {

struct Services;

/// A day of the 30-day cycle that pays more.
struct Milestone {
    enum class Kind { coins, crystals, both };
    int day = 0;
    Kind kind = Kind::coins;
};

/// The defaults are what the window shows when the server is silent.
struct DailyReward {
    std::int64_t reward = 0;  ///< Today's free coins.

    /// The visual of the premium track.
    int premiumCard = 1;
    int cardStars = 1;
    VisualType cardType = VisualType::back;

    int m_day = 1;
    /// Always six; a list that cannot be drawn leaves these.
    std::vector<Milestone> m_rew{{1}, {3}, {7}, {14}, {21}, {30}};
    /// Today's milestone: its base amounts, those for the player's tier, and whether it is granted.
    std::int64_t mdef_coins = 0;
    std::int64_t mdef_crystals = 0;
    std::int64_t m_coins = 0;
    std::int64_t m_crystals = 0;
    bool m_given = true;

    /// The premium track, and whether it is granted.
    std::int64_t np_coins = 100'000;
    std::int64_t np_crystals = 5;
    bool np_given = false;
    int ptype = 0;
};

struct ShowDailyReward {
    static constexpr std::string_view name = "showDailyReward";
    DailyReward allParams;
};

/// Dispatches `ShowDailyReward` when one is due, and `CheckForNewSeason` otherwise.
void checkDailyReward(Services& services);

/// Claims the premium track's visual, which is the player's by the time that `onGranted` runs.
Request getPremiumCard(Services& services, int cardID, const Owner& owner, Callback onGranted);

struct LevelReward {
    /// The numbers are sent. `currency` is crystals when there are any, and coins otherwise.
    enum class Type { currency = 1, premiumDays, face, back, board, lootBox };

    int level = 0;
    bool received = false;
    Type type = Type::currency;
    /// The coins, the days, the visual's id, or the kind of chest (1 to 5).
    std::int64_t value = 0;
    std::int64_t crystals = 0;
};
Request getLevelRewards(Services& services, const Owner& owner,
                        std::function<void(const std::vector<LevelReward>&)> listener);

struct LevelClaim {
    bool granted = false;
    /// The visuals that a chest held.
    std::vector<int> itemIDs;
};
Request getLeveLootBoxRewards(Services& services, int level, const Owner& owner,
                              std::function<void(const LevelClaim&)> listener);

Request rewardsAccepted(Services& services, int season, const Owner& owner, Callback onAccepted);

}  // namespace brambek
