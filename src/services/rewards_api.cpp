/*
 * Asks for daily, level and season rewards, checks the replies field by field and hands on typed
 * records. The daily reward travels over the event bus: `checkDailyReward` passes an object to
 * `applyDailyReward`, which announces either the reward or the turn of the season's dialogs. Level
 * rewards and claims go straight to the caller's listener. Rows that cannot be read are left out
 * of a list, so one bad row does not cost the others.
 */
#include "services/rewards_api.h"

#include "protocol/actions/account.h"
#include "protocol/actions/rewards.h"
#include "services/reply_reading.h"
#include "services/server_events.h"
#include "services/services.h"
#include "services/visuals.h"
#include "shell/config.h"
#include "shell/constants.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

constexpr int daysInCycle = 30;

// The position in `kinds` is cast to `Milestone::Kind`, so both must keep the same order: "cry" is
// found at index 1, which is `crystals`. An unknown kind or a day outside 1 to 30 drops the
// milestone.
std::optional<Milestone> readMilestone(const Json& json) {
    constexpr std::string_view kinds[] = {"co", "cry", "cry_co"};
    const auto day = json["d"].asInt(1, daysInCycle);
    const auto kind = std::ranges::find(kinds, textOrEmpty(json["rt"]));
    if (!day || kind == std::end(kinds)) return std::nullopt;
    return Milestone{*day, static_cast<Milestone::Kind>(kind - kinds)};
}

DailyReward readDailyReward(const Json& json) {
    DailyReward daily{.reward = amountOrZero(json["reward"])};
    if (const auto card = readID(json["premium_card"])) {
        daily.premiumCard = *card;
        daily.cardStars = readStars(json["card_stars"]);
        daily.cardType = readVisualType(json["card_type"]).value_or(daily.cardType);
    }
    // The list replaces the defaults as a whole or not at all. With eight readable milestones the
    // first six are taken; with five, the six defaults stay, which keeps the size at six.
    if (auto list = readList(json["m_rew"], readMilestone); list && list->size() >= daily.m_rew.size()) {
        std::copy_n(list->begin(), daily.m_rew.size(), daily.m_rew.begin());
    }
    // A day of 0 becomes 1 and a day of 45 becomes 30, while a missing one keeps the default of 1.
    daily.m_day = std::clamp(json["m_day"].asInt().value_or(daily.m_day), 1, daysInCycle);
    daily.mdef_coins = amountOrZero(json["mdef_coins"]);
    daily.mdef_crystals = amountOrZero(json["mdef_crystals"]);
    daily.m_coins = amountOrZero(json["m_coins"]);
    daily.m_crystals = amountOrZero(json["m_crystals"]);
    // Silence means granted for the milestone, but not granted for the premium track below.
    daily.m_given = json["m_given"].asInt().value_or(1) == 1;
    daily.np_coins = readAmount(json["np_coins"]).value_or(daily.np_coins);
    daily.np_crystals = readAmount(json["np_crystals"]).value_or(daily.np_crystals);
    daily.np_given = isOne(json["np_given"]);
    daily.ptype = readPremiumType(json["ptype"]);
    return daily;
}

void applyDailyReward(Services& services, const Json& json) {
    EventDispatcher& bus = services.eventDispatcher;
    const DailyReward daily = readDailyReward(json);
    // Both are needed: the flag equal to 1 and a reward above zero. An unreadable or negative
    // reward was already read as 0 and so ends here too.
    if (!isOne(json["daily_reward"]) || daily.reward == 0) {
        bus.dispatch(CheckForNewSeason{});
        return;
    }
    // The field is read again because `daily.premiumCard` holds the default 1 when the server sent
    // no card, and that default must not overwrite the stored setting.
    if (readID(json["premium_card"])) services.settings.setSetting("premium_card", daily.premiumCard);
    // Goes out before the window is announced, so the counters know which amounts to hold back by
    // the time it is shown.
    bus.dispatch(SetIncomingRewards{amountOrZero(json["add_coins"]), amountOrZero(json["add_crystals"])});
    bus.dispatch(ShowDailyReward{daily});
}

std::optional<LevelReward> readLevelReward(const Json& row) {
    const auto level = readID(row["l"]);
    const auto type = row["t"].asInt(1, static_cast<int>(LevelReward::Type::lootBox));
    if (!level || !type) return std::nullopt;
    const LevelReward reward{*level, row["r"].asInt().value_or(0) != 0, static_cast<LevelReward::Type>(*type),
                             amountOrZero(row["v"]), amountOrZero(row["cr"])};
    // The value of a chest is its kind, counted from 1, and must have an entry in `lootBoxData`. A
    // row with "t" 6 and "v" 0 is therefore dropped, while other types may have a value of 0.
    const bool isUnknownChest =
        reward.type == LevelReward::Type::lootBox && (reward.value < 1 || reward.value > std::ssize(lootBoxData));
    return isUnknownChest ? std::nullopt : std::optional(reward);
}

std::optional<LevelClaim> readLevelClaim(const Json& json) {
    if (!json.isObject()) return std::nullopt;
    // The presence of "itemIDs" marks the claim as granted, whatever it holds: an empty list is a
    // grant without visuals. An object without the key still reaches the listener, with `granted`
    // false.
    return LevelClaim{json.has("itemIDs"), readList(json["itemIDs"], readID).value_or(std::vector<int>())};
}

}  // namespace

void checkDailyReward(Services& services) {
    services.gateway.call(actions::checkDailyReward, {{"system", services.config.isAndroid() ? 2 : 1}})
        .listen(services.gateway, [&services](const Reply& reply) {
            if (const Json json = reply.json(); json.isObject()) applyDailyReward(services, json);
        });
}

Request getPremiumCard(Services& services, int cardID, const Owner& owner, Callback onGranted) {
    // Without a card or a callback the claim is not sent, so nothing is granted unnoticed.
    if (cardID == 0 || !onGranted) return {};
    return services.gateway.call(actions::getPremiumCard, {{"id", cardID}})
        .effect(services.gateway,
                [&services, cardID](const Reply& reply) {
                    if (reply.body == "1") services.catalogue.addOwned(cardID);
                })
        .listen(owner, [onGranted = std::move(onGranted)](const Reply& reply) {
            if (reply.body == "1") onGranted();
        });
}

Request getLevelRewards(Services& services, const Owner& owner,
                        std::function<void(const std::vector<LevelReward>&)> listener) {
    const auto read = [](const Json& json) { return readList(json, readLevelReward); };
    return services.gateway.call(actions::getLevelRewards).listen(owner, whenDecoded(read, std::move(listener)));
}

Request getLeveLootBoxRewards(Services& services, int level, const Owner& owner,
                              std::function<void(const LevelClaim&)> listener) {
    // Level 0 means none, and the empty `Request` shows that nothing was sent.
    if (level == 0 || !listener) return {};
    return services.gateway.call(actions::getLeveLootBoxRewards, {{"id", level}})
        .listen(owner, whenDecoded(readLevelClaim, std::move(listener)));
}

Request rewardsAccepted(Services& services, int season, const Owner& owner, Callback onAccepted) {
    return services.gateway.call(actions::rewardsAccepted, {{"id", season}}).onSuccess(owner, std::move(onAccepted));
}

}  // namespace brambek
