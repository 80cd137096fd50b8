/// The track of one reward for each level, and the claim of them.

#include "protocol/actions/rewards.h"
#include "protocol/experience.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

constexpr int lastLevel = 100;

/// The numbers are sent.
enum Type { currency = 1, premiumDays, face, back, board, chest };

struct Reward {
    int level;
    Type type;
    /// The coins, the days, the design's id, or the kind of chest.
    std::int64_t value;
    std::int64_t crystals = 0;
};

/// Every other level pays crystals if it is a multiple of three, and else coins.
constexpr Reward specialRewards[] = {
    {2, chest, 1},        {4, premiumDays, 1},   {5, board, 34}, {7, back, 28},        {8, face, 24},  {12, chest, 2},
    {15, premiumDays, 3}, {20, board, 33},       {25, chest, 3}, {30, premiumDays, 7}, {35, face, 25}, {50, chest, 4},
    {60, board, 32},      {70, premiumDays, 14}, {80, face, 26}, {100, chest, 5},
};

Reward rewardOf(int level) {
    const auto* special = std::ranges::find(specialRewards, level, &Reward::level);
    if (special != std::end(specialRewards)) return *special;
    if (level % 3 == 0) return {level, currency, 0, 5 + level};
    return {level, currency, 500 * level * (level + 3)};
}

int levelOf(const Account& account) {
    return protocol::levelOf(account.experience, lastLevel);
}

/// A game reveals whatever it does not know as a card back, so that is what a chest holds: one that the player
/// lacks if there is any, with as nearly as many stars as the chest's kind.
std::int64_t chestContent(Core& core, UserID user, std::int64_t kind) {
    std::int64_t best = 0;
    std::pair<bool, std::int64_t> bestFit{true, INT64_MAX};
    for (const Json& design : core.designs.downloadableBacks()) {
        const std::int64_t id = design["i"].asInt64().value_or(0);
        const std::pair fit{core.designs.owns(user, id), std::abs(design["s"].asInt64().value_or(0) - kind)};
        if (fit < bestFit) std::tie(best, bestFit) = std::pair{id, fit};
    }
    return best;
}

Response getLevelRewards(Core& core, const Call& call) {
    std::array<bool, lastLevel + 1> claimed{};
    for (const Json& row : core.store.rows("SELECT level FROM level_claims WHERE user = ?", {call.user.id})) {
        claimed.at(static_cast<std::size_t>(row["level"].asInt(1, lastLevel).value_or(0))) = true;
    }
    Json rows = Json::array();
    for (int level = 1; level <= lastLevel; ++level) {
        const Reward reward = rewardOf(level);
        rows.push(Json::object({{"l", level},
                                {"r", claimed[static_cast<std::size_t>(level)] ? 1 : 0},
                                {"t", static_cast<int>(reward.type)},
                                {"v", reward.value},
                                {"cr", reward.crystals}}));
    }
    return jsonReply(rows);
}

Response claimLevelReward(Core& core, const Call& call) {
    const UserID user = call.user.id;
    const std::int64_t level = call.number("id").value_or(0);
    const bool isDue = level >= 1 && level <= levelOf(call.user) &&
                       core.store.run("INSERT OR IGNORE INTO level_claims VALUES (?, ?)", {user, level}) == 1;
    if (!isDue) return jsonReply(Json::object());

    const Reward reward = rewardOf(static_cast<int>(level));
    Json items = Json::array();
    if (reward.type == currency) {
        if (!core.accounts.addCoins(user, reward.value) || !core.accounts.addCrystals(user, reward.crystals)) {
            return refused();
        }
    } else if (reward.type == premiumDays) {
        core.accounts.addPremiumDays(user, reward.value);
    } else {
        const std::int64_t design = reward.type == chest ? chestContent(core, user, reward.value) : reward.value;
        core.designs.grant(user, design);
        items.push(design);
    }
    return jsonReply(Json::object({{"itemIDs", items}}));
}

}  // namespace

void addLevelRewards(Core& core) {
    core.store.define(
        "CREATE TABLE IF NOT EXISTS level_claims (user INTEGER, level INTEGER, PRIMARY KEY (user, level))");
    core.router.on(actions::getLevelRewards, core.bind(getLevelRewards));
    core.router.on(actions::getLeveLootBoxRewards, core.bind(claimLevelReward));
    core.statusReply.connect(core, [&core](const Account& user, Json& status) {
        const int level = levelOf(user);
        const auto claimed =
            core.store.number("SELECT count(*) FROM level_claims WHERE user = ? AND level <= ?", {user.id, level});
        status.set("levrew", level - claimed);
    });
}

}  // namespace brambek::standin
