/*
 * Turns decoded JSON replies about contacts, profiles, chats and gifts into typed records, and
 * writes a gift order as text that it can read back. The helpers in the unnamed namespace read one
 * field or one row; the public readers check the outer shape and build their result from them. A
 * wrong outer shape gives nothing, while texts and amounts that a record can do without fall back
 * to empty or 0. No state is kept between calls.
 */
#include "services/friends_records.h"

#include "base/strings.h"
#include "services/account_status.h"
#include "services/reply_reading.h"

namespace brambek {
namespace {

// The range starts at 1, so 0, which the records use for no user, is never taken for a key.
std::optional<std::int64_t> readKey(const Json& field) {
    return field.asInt64(1, std::numeric_limits<std::int64_t>::max());
}

/// The server writes an empty object as an empty array.
bool isRecord(const Json& json) {
    return json.isObject() || (json.isArray() && json.empty());
}

ServiceRole readRole(const Json& field) {
    const std::string role = textOrEmpty(field);
    // Any text but exactly "admin" counts as support, so a role name that is new to the client
    // reads as support too.
    return role.empty() ? ServiceRole::none : role == "admin" ? ServiceRole::admin : ServiceRole::support;
}

Timestamp readTimestamp(const Json& field) {
    const std::string text = textOrEmpty(field);
    const auto part = [&](std::size_t first, std::size_t count) { return utf8Substring(text, first, count); };
    // Without this return an empty text would still get its dots and give the date "..".
    if (text.empty()) return {};
    // Cuts at fixed positions and skips the separators unchecked: "2024-03-15 18:42:07" gives
    // "15.03.2024" and "18:42".
    return {part(8, 2) + "." + part(5, 2) + "." + part(0, 4), part(11, 5)};
}

Relation readRelation(const Json& json) {
    constexpr std::pair<std::string_view, Relation> flags[] = {{"fr_ign", Relation::ignored},
                                                               {"fr_add_me", Relation::askedByThem},
                                                               {"fr_fr", Relation::friends},
                                                               {"fr_pen", Relation::askedByPlayer}};
    // The order of the table is the priority, since the first flag that is not 0 wins: with fr_ign
    // and fr_fr both 1 the relation is ignored.
    for (const auto& [flag, relation] : flags) {
        if (json[flag].asNumber().value_or(0) != 0) return relation;
    }
    return Relation::none;
}

std::optional<ChatMessage> readMessage(const Json& json) {
    const auto id = readAmount(json["meID"]);
    // Only the id is required; a message that lacks its sender or text is still kept.
    if (!id) return std::nullopt;
    return ChatMessage{*id, amountOrZero(json["fr"]), textOrEmpty(json["me"]), readTimestamp(json["d"])};
}

std::optional<ReceivedGift> readReceivedGift(const Json& json) {
    if (!json.isObject()) return std::nullopt;
    return ReceivedGift{.id = amountOrZero(json["id"]),
                        .from = amountOrZero(json["fr"]),
                        .senderName = textOrEmpty(json["fr_name"]),
                        .sent = readTimestamp(json["d"]),
                        .message = textOrEmpty(json["me"]),
                        .present = {textOrEmpty(json["gi_im"]), textOrEmpty(json["gi_fo"]), isOne(json["gi_p"]),
                                    textOrEmpty(json["gi_pn"])}};
}

/// A gift without sound prices is not offered: a negative one would be a credit.
std::optional<Gift> readGift(const Json& row, const std::string& folder) {
    const auto id = readKey(row[0]);
    const auto price = readAmount(row[4]);
    const auto crystals = readAmount(row[5]);
    // Both prices must be readable even where one is 0. Putting 0 for an unreadable crystal price
    // would make Gift::kind() report coins or real money instead.
    if (!id || !price || !crystals) return std::nullopt;
    return Gift{*id, {textOrEmpty(row[1]), folder, isOne(row[2]), textOrEmpty(row[3])}, *price, *crystals};
}

}  // namespace

std::string describeGiftOrder(const GiftOrder& gift) {
    // The names must match those in readGiftOrder. The flag is written as 1 or 0 for isOne to read
    // back, and the order key is left out.
    return Json::object(
               {{"id", gift.id}, {"giftID", gift.giftID}, {"message", gift.message}, {"anonym", int{gift.anonym}}})
        .dump();
}

std::optional<GiftOrder> readGiftOrder(const Json& json) {
    const auto recipient = readKey(json["id"]);
    const auto giftID = readKey(json["giftID"]);
    if (!recipient || !giftID) return std::nullopt;
    return GiftOrder{*recipient, *giftID, textOrEmpty(json["message"]), isOne(json["anonym"])};
}

std::optional<UserList> readUserList(const Json& json) {
    if (!isRecord(json)) return std::nullopt;
    // An empty reply gives a list whose users is unset, while empty n and id columns give an empty
    // vector.
    if (!json.has("n") || !json.has("id")) return UserList{};
    std::vector<ListedUser> users;
    // The reply holds columns, and one index picks the same user from each. A refused id still
    // advances the index, so the columns stay aligned: ids 7, 0, 9 give two users, and 9 takes its
    // nick from n[2]. Only noti is looked up by the id's text.
    for (std::size_t row = 0; row < json["id"].size(); ++row) {
        const auto id = readKey(json["id"][row]);
        if (!id) continue;
        users.push_back({.id = *id,
                         .nick = textOrEmpty(json["n"][row]),
                         .role = readRole(json["sv"][row]),
                         .isOnline = isOne(json["on"][row]),
                         .experience = amountOrZero(json["e"][row]),
                         .alert = json["noti"][textOrEmpty(json["id"][row])].asInt().value_or(0)});
    }
    return UserList{std::move(users)};
}

std::optional<UserProfile> readUserProfile(const Json& json) {
    if (!isRecord(json)) return std::nullopt;
    // Presence alone is tested, not type or value. An empty record therefore still gives a
    // profile, with isComplete false, rather than nothing.
    constexpr std::string_view required[] = {"name", "exp", "reg", "c", "id", "wins", "loses", "pre"};
    return UserProfile{.id = amountOrZero(json["id"]),
                       .isComplete = std::ranges::all_of(required, [&](auto field) { return json.has(field); }),
                       .name = textOrEmpty(json["name"]),
                       .exp = amountOrZero(json["exp"]),
                       .reg = textOrEmpty(json["reg"]),
                       .country = textOrEmpty(json["c"]),
                       .wins = readMatchCount(json["wins"]),
                       .loses = readMatchCount(json["loses"]),
                       .premiumType = readPremiumType(json["pret"]),
                       .color = textOrEmpty(json["color"]),
                       .relation = readRelation(json)};
}

std::optional<UserChat> readUserChat(const Json& json) {
    if (!isRecord(json)) return std::nullopt;
    // The id is not set here and stays 0. The messages can be unset inside a chat that is
    // returned, so a caller has to test both.
    UserChat chat{.messages = readChatMessages(json),
                  .role = readRole(json["sv"]),
                  .ignored = json["ignored"].asInt() != 0,
                  .presentsTotal = amountOrZero(json["pr_tot"])};
    for (const Json& present : json["presents"]) chat.presents.push_back(readPresent(present));
    return chat;
}

std::optional<std::vector<ChatMessage>> readChatMessages(const Json& json) {
    auto messages = readList(json["chat"], readMessage);
    // The reply lists the newest message first: 12, 11, 10 becomes 10, 11, 12.
    if (messages) std::ranges::reverse(*messages);
    return messages;
}

std::optional<std::vector<UserID>> readUserIDs(const Json& json) {
    return readList(json, readKey);
}

std::optional<FriendsBanner> readFriendsBanner(const Json& json) {
    // Unlike the readers that use isRecord, this one refuses an empty array, so the server's empty
    // object means no banner.
    if (!json.isObject()) return std::nullopt;
    return FriendsBanner{amountOrZero(json["id"]), textOrEmpty(json["im"]), textOrEmpty(json["an_link"]),
                         textOrEmpty(json["io_link"])};
}

std::optional<std::vector<ReceivedGift>> readReceivedGifts(const Json& json) {
    return readList(json, readReceivedGift);
}

std::optional<std::vector<GiftCategory>> readGiftCatalogue(const Json& json) {
    return readList(json["cats"], [&](const Json& row) -> std::optional<GiftCategory> {
        // Joins two parts of the reply: row[0] is the key under "gifts", and row[1] is the folder
        // handed to each gift, whose own row has none. A category whose gifts cannot be read gives
        // nothing.
        auto gifts = readList(json["gifts"][textOrEmpty(row[0])],
                              [&](const Json& gift) { return readGift(gift, textOrEmpty(row[1])); });
        if (!gifts) return std::nullopt;
        return GiftCategory{textOrEmpty(row[2]), textOrEmpty(row[3]), std::move(*gifts)};
    });
}

}  // namespace brambek
