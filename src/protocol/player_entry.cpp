/*
 * Writes player entries as JSON and reads them back with two degrees of strictness. A bad user id
 * or slot rejects the entry, while the descriptive fields fall back to defaults or are brought
 * into range. A list is accepted or refused as a whole.
 */
#include "protocol/player_entry.h"

#include <algorithm>
#include <limits>

namespace brambek::protocol {

Json toJson(const PlayerEntry& entry, FlagStyle style) {
    Json json = Json::object({
        {"uID", entry.uID},
        {"nick", entry.nick},
        {"premium", style == FlagStyle::boolean ? Json(entry.premium) : Json(entry.premium ? 1 : 0)},
        {"premiumType", entry.premiumType},
        {"level", entry.level},
        {"color", entry.color},
    });
    if (entry.slot) json.set("slot", *entry.slot);
    return json;
}

Json toJson(std::span<const PlayerEntry> entries, FlagStyle style) {
    Json list = Json::array();
    for (const PlayerEntry& entry : entries) list.push(toJson(entry, style));
    return list;
}

std::optional<UserID> readUserID(const Json& json) {
    return json.asInt64(1, std::numeric_limits<UserID>::max());
}

std::optional<PlayerEntry> readPlayerEntry(const Json& json) {
    const auto uID = readUserID(json["uID"]);
    const auto slot = json["slot"].asInt(1, playersPerTable);
    // An absent slot is fine, but one that is present and outside 1 to 4 spoils the entry.
    if (!uID || (json.has("slot") && !slot)) return std::nullopt;

    PlayerEntry entry{.uID = *uID, .slot = slot};
    entry.nick = json["nick"].asText().value_or(entry.nick);
    entry.premium = json["premium"].asBool().value_or(false);
    // Without a type, the premium flag decides between 1 and 0. A given type is clamped, so 5
    // becomes 3.
    entry.premiumType = std::clamp(json["premiumType"].asInt().value_or(entry.premium ? 1 : 0), 0, highestPremiumType);
    entry.level = std::max(json["level"].asInt().value_or(1), 1);
    entry.color = json["color"].asText().value_or("");
    return entry;
}

std::optional<std::vector<PlayerEntry>> readPlayerEntries(const Json& json) {
    if (!json.isArray() || json.size() > playersPerTable) return std::nullopt;
    std::vector<PlayerEntry> entries;
    for (const Json& item : json) {
        auto entry = readPlayerEntry(item);
        const auto clashes = [&](const PlayerEntry& other) {
            // Entries without a slot never clash over it, so several may still be waiting for one.
            return other.uID == entry->uID || (other.slot && other.slot == entry->slot);
        };
        // The test of `entry` must come first, because `clashes` dereferences it.
        if (!entry || std::ranges::any_of(entries, clashes)) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

}  // namespace brambek::protocol
