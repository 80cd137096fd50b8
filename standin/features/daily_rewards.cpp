/// The 30-day cycle of daily rewards, and the card back of the week.

#include "protocol/actions/account.h"
#include "protocol/actions/rewards.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

/// The cycle moves on with each day on which the player comes; a missed day costs only its own reward.
constexpr std::int64_t daysInCycle = 30;
constexpr std::int64_t firstDayCoins = 2000;
constexpr std::int64_t dailyIncrease = 250;

struct Milestone {
    std::int64_t day = 0;
    std::int64_t coins = 0;
    std::int64_t crystals = 0;
};
constexpr Milestone milestones[] = {{1, 1000, 0},    {3, 0, 5},   {7, 10'000, 10},
                                    {14, 25'000, 0}, {21, 0, 30}, {30, 150'000, 50}};

/// The figures that the premium window promises.
struct Tier {
    std::int64_t coins;
    std::int64_t crystals;
    int milestoneBonusPercent;
};
/// By premium type. A player without one is shown what the lowest would bring.
constexpr std::array<Tier, 4> tiers{{{100'000, 5, 0}, {100'000, 5, 20}, {500'000, 15, 50}, {1'500'000, 40, 100}}};

Json milestoneList() {
    Json list = Json::array();
    for (const Milestone& milestone : milestones) {
        const char* const kind = milestone.crystals == 0 ? "co" : milestone.coins == 0 ? "cry" : "cry_co";
        list.push(Json::object({{"d", milestone.day}, {"rt", kind}}));
    }
    return list;
}

/// Null when the catalogue has no backs for sale.
Json coverOfTheWeek(Core& core) {
    const Json backs = core.designs.downloadableBacks();
    return backs.size() == 0 ? Json() : backs[static_cast<std::size_t>(core.calendar.day() / 7) % backs.size()];
}

/// The day of the cycle that today is for this player; nothing when it has been paid.
std::optional<std::int64_t> takeToday(Core& core, UserID user) {
    const bool isNewDay = core.store.run(R"(INSERT INTO daily_rewards VALUES (?1, ?2, 1) ON CONFLICT
                                            DO UPDATE SET last_day = ?2, days_paid = days_paid + 1 WHERE last_day < ?2)",
                                         {user, core.calendar.day()}) == 1;
    if (!isNewDay) return std::nullopt;
    return core.store.number("SELECT days_paid - 1 FROM daily_rewards WHERE user = ?", {user}) % daysInCycle + 1;
}

Response checkDailyReward(Core& core, const Call& call) {
    const auto day = takeToday(core, call.user.id);
    if (!day) return jsonReply(Json::object({{"daily_reward", 0}}));

    const bool isPremium = call.user.premiumType > 0;
    const Tier& tier = tiers.at(static_cast<std::size_t>(call.user.premiumType));
    const auto* found = std::ranges::find(milestones, *day, &Milestone::day);
    const Milestone milestone = found == std::end(milestones) ? Milestone{} : *found;
    const auto raised = [&](std::int64_t amount) { return amount * (100 + tier.milestoneBonusPercent) / 100; };

    const std::int64_t reward = firstDayCoins + dailyIncrease * (*day - 1);
    const std::int64_t coins = reward + raised(milestone.coins) + (isPremium ? tier.coins : 0);
    const std::int64_t crystals = raised(milestone.crystals) + (isPremium ? tier.crystals : 0);
    if (!core.accounts.addCoins(call.user.id, coins) || !core.accounts.addCrystals(call.user.id, crystals)) {
        return refused();
    }

    const Json cover = coverOfTheWeek(core);
    return jsonReply(Json::object({
        {"daily_reward", 1},
        {"reward", reward},
        {"add_coins", coins},
        {"add_crystals", crystals},
        {"premium_card", cover["i"]},
        {"card_stars", cover["s"]},
        {"card_type", cover["t"]},
        {"m_day", *day},
        {"m_rew", milestoneList()},
        {"mdef_coins", milestone.coins},
        {"mdef_crystals", milestone.crystals},
        {"m_coins", raised(milestone.coins)},
        {"m_crystals", raised(milestone.crystals)},
        {"m_given", 1},
        {"np_coins", tier.coins},
        {"np_crystals", tier.crystals},
        {"np_given", isPremium ? 1 : 0},
        {"ptype", call.user.premiumType},
    }));
}

Response getPremiumCard(Core& core, const Call& call) {
    const auto id = call.number("id");
    if (call.user.premiumType == 0 || !id || id != coverOfTheWeek(core)["i"].asInt64()) return numberReply(0);
    core.designs.grant(call.user.id, *id);
    return numberReply(1);
}

}  // namespace

void addDailyRewards(Core& core) {
    core.store.define(
        "CREATE TABLE IF NOT EXISTS daily_rewards (user INTEGER PRIMARY KEY, last_day INTEGER, days_paid INTEGER)");
    core.router.on(actions::checkDailyReward, core.bind(checkDailyReward));
    core.router.on(actions::getPremiumCard, core.bind(getPremiumCard));
}

}  // namespace brambek::standin
