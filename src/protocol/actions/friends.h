/// The actions of the friends gateway: lists, relations, messages, gifts and privacy.
#pragma once

#include "protocol/action.h"

namespace brambek::protocol {

/// The option by which a player refuses anonymous gifts.
inline constexpr std::string_view anonymousGiftsBan = "anonymous_gifts_ban";
/// The `setAction` that clears the badge of the profile button.
inline constexpr std::string_view resetNotificationIcon = "reset_notification_icon";

/// In characters.
inline constexpr std::size_t maxChatMessageLength = 255;
inline constexpr std::size_t maxGiftMessageLength = 170;

}  // namespace brambek::protocol

namespace brambek::protocol::actions {

/// An action that concerns one `id`: another user, a gift, or a switch's new state.
constexpr Action aboutOne(std::string_view name, Traits traits = ordinary) {
    // The body has `id` first, the signed text `userid`: id 7, userid 12 and t 100 are joined as
    // "127100". `signature` puts both `hash` and `deviceID` between `t` and `app`.
    return {name, friendsGateway, {"id", "userid", "t", signature, "app"}, signs("userid", "id", "t"), traits};
}
constexpr Action aboutMessage(std::string_view name) {
    // The message travels unsigned: two messages to the same `id` in the same second have the same
    // hash. There is no parameter for traits, so these actions are ordinary.
    return {name, friendsGateway, {"id", "userid", "message", "t", signature, "app"}, signs("userid", "id", "t")};
}
/// `message` names the option. An `id` asks for another user's value, and is not signed.
constexpr Action aboutOption(std::string_view name) {
    // If `id` is given no value, it is left out of the body and the rest keeps its order.
    return {name, friendsGateway, {"message", "id", "userid", "t", signature, "app"}, signs("userid", "message", "t")};
}
constexpr Action ownList(std::string_view name) {
    // The caller need give no values at all, since the sender supplies every field.
    return {name, friendsGateway, {"userid", "t", signature, "app", "lang", "format"}, signs("userid", "t")};
}

// `search` is signed as the text given, before the form is encoded.
inline constexpr Action searchUser{
    "searchUser", friendsGateway, {"search", "userid", "t", signature, "app"}, signs("userid", "search", "t")};
inline constexpr Action getFriendsList = ownList("getFriendsList");
inline constexpr Action getNewListAlerts = ownList("getNewListAlerts");
inline constexpr Action getUserInfo = aboutOne("getUserInfo");
// Not made by `ownList`, because this body has no `lang` and no `format`.
inline constexpr Action getIgnoredUsersList{
    "getIgnoredUsersList", friendsGateway, {"userid", "t", signature, "app"}, signs("userid", "t")};

/// Asks for friendship.
inline constexpr Action addToFriends = aboutOne("addToFriends");
/// Accepts the other's request.
inline constexpr Action friendRequest = aboutOne("friendRequest");
// Has the same fields and signed text as the other `aboutOne` actions; only the field `action`
// tells them apart, and the signature does not cover it.
inline constexpr Action rejectRequest = aboutOne("rejectRequest");
inline constexpr Action cancelRequest = aboutOne("cancelRequest");
inline constexpr Action removeFromFriends = aboutOne("removeFromFriends");
inline constexpr Action addToBlackList = aboutOne("addToBlackList");
inline constexpr Action removeFromBlackList = aboutOne("removeFromBlackList");

// `aboutOne` with `lang` and `format` added at the end; the signed text is the same as there.
inline constexpr Action getUserChat{"getUserChat",
                                    friendsGateway,
                                    {"id", "userid", "t", signature, "app", "lang", "format"},
                                    signs("userid", "id", "t")};
// `maxID` is signed last: userid 12, id 7, t 100 and maxID 40 give "12710040". If it is given no
// value, it is missing from the body and adds nothing to the signed text.
inline constexpr Action getNewChatMessages{"getNewChatMessages",
                                           friendsGateway,
                                           {"id", "userid", "t", "maxID", signature, "app", "lang", "format"},
                                           signs("userid", "id", "t", "maxID")};
inline constexpr Action sendMessage = aboutMessage("sendMessage");
inline constexpr Action deleteMessage = aboutMessage("deleteMessage");
// Needs no `message`, hence `aboutOne` and not `aboutMessage` as for a single one.
inline constexpr Action deleteAllMessages = aboutOne("deleteAllMessages");

// Without a signature the body also has no `deviceID`, as only the `signature` entry would add it.
inline constexpr Action getAllUserGifts{
    "getAllUserGifts", friendsGateway, {"app", "id", "userid"}, signsNothing, anonymous};
// Anonymous yet signed: `userid` is still sent and joined, whatever the sender holds.
inline constexpr Action deleteGift = aboutOne("deleteGift", anonymous);
// Unsigned, but not anonymous, so it is not meant to be sent before the player has a user id.
inline constexpr Action getAllGiftsToSend{"getAllGiftsToSend", friendsGateway, {"app", "userid", "gift_tiers"}};
// The signature covers who, to whom, which gift and when. `message`, `anonym` and `order` can
// differ without changing the hash.
inline constexpr Action sendGift{"sendGift",
                                 friendsGateway,
                                 {"id", "userid", "giftID", "t", "message", "anonym", signature, "app", "order"},
                                 signs("userid", "id", "giftID", "t")};

// The new state goes in `id`, and is therefore signed.
inline constexpr Action setInvisibile = aboutOne("setInvisibile");
inline constexpr Action setAction = aboutOption("setAction");
inline constexpr Action getSetting = aboutOption("getSetting");
// The option's name in `message` is signed, but a value passed in `id` is not.
inline constexpr Action changeSetting = aboutOption("changeSetting");

// Lists no `userid`, so none is sent even when the player has one.
inline constexpr Action getBanner{"getBanner", friendsGateway, {"app", "search"}, signsNothing, anonymous};
inline constexpr Action bannerClicked{"bannerClicked", friendsGateway, {"id"}, signsNothing, anonymous};
// `aboutOne` with `pa` at the end, which the signature leaves out.
inline constexpr Action postAction{
    "postAction", friendsGateway, {"id", "userid", "t", signature, "app", "pa"}, signs("userid", "id", "t")};

}  // namespace brambek::protocol::actions
