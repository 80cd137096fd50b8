/// What the friends gateway answers, as typed values. Each reader gives nothing for a reply of the wrong shape.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/server_events.h"
#include "shell/player.h"

namespace brambek {

class Json;

/// A contact that is no player. `admin` is a read-only channel.
enum class ServiceRole { none, admin, support };

struct ListedUser {
    UserID id = 0;
    std::string nick;
    ServiceRole role = ServiceRole::none;
    bool isOnline = false;
    std::int64_t experience = 0;
    /// 1 for unread messages. Any other value but 0 only draws attention.
    int alert = 0;
};

struct UserList {
    /// Nothing where the server has no list at all, which differs from an empty one.
    std::optional<std::vector<ListedUser>> users;
};

/// How the player stands to another user.
enum class Relation { none, ignored, askedByThem, friends, askedByPlayer };

struct UserProfile {
    UserID id = 0;
    /// False when a field that the card needs is missing.
    bool isComplete = false;
    std::string name;
    std::int64_t exp = 0;
    std::string reg;
    std::string country;
    std::int64_t wins = 0;
    std::int64_t loses = 0;
    int premiumType = 0;
    std::string color;
    Relation relation = Relation::none;
};

/// As it is shown: "15.03.2024" and "18:42".
struct Timestamp {
    std::string date;
    std::string time;
};

struct ChatMessage {
    std::int64_t meID = 0;
    UserID from = 0;
    std::string text;
    Timestamp sent;
};

struct UserChat {
    UserID id = 0;
    /// Oldest first.
    std::optional<std::vector<ChatMessage>> messages;
    ServiceRole role = ServiceRole::none;
    /// The partner has put the player on their black list.
    bool ignored = false;
    std::int64_t presentsTotal = 0;
    std::vector<Present> presents;
};

struct FriendsBanner {
    std::int64_t id = 0;
    std::string image;
    std::string androidLink;
    std::string otherLink;
};

struct ReceivedGift {
    std::int64_t id = 0;
    /// 0 for an anonymous gift.
    UserID from = 0;
    std::string senderName;
    Timestamp sent;
    std::string message;
    Present present;
};

struct Gift {
    enum class Kind { coins, crystals, realMoney };

    std::int64_t id = 0;
    Present present;
    std::int64_t price = 0;
    std::int64_t priceCrystals = 0;

    Kind kind() const {
        return priceCrystals != 0 ? Kind::crystals : present.purchaseName.empty() ? Kind::coins : Kind::realMoney;
    }
};

struct GiftCategory {
    std::string titleRu;
    std::string titleEn;
    std::vector<Gift> gifts;
};

/// One gift on its way to a recipient.
struct GiftOrder {
    UserID id = 0;
    std::int64_t giftID = 0;
    std::string message;
    bool anonym = false;
    /// The server delivers once for each key.
    std::string order;
};

/// The text that goes with a payment, so that the gift can be delivered without the window that sold it.
std::string describeGiftOrder(const GiftOrder& gift);
/// The inverse; the result has no order key yet.
std::optional<GiftOrder> readGiftOrder(const Json& json);

std::optional<UserList> readUserList(const Json& json);
std::optional<UserProfile> readUserProfile(const Json& json);
std::optional<UserChat> readUserChat(const Json& json);
std::optional<std::vector<ChatMessage>> readChatMessages(const Json& json);
std::optional<std::vector<UserID>> readUserIDs(const Json& json);
std::optional<FriendsBanner> readFriendsBanner(const Json& json);
std::optional<std::vector<ReceivedGift>> readReceivedGifts(const Json& json);
std::optional<std::vector<GiftCategory>> readGiftCatalogue(const Json& json);

}  // namespace brambek
