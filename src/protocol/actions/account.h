/*
 * Describes requests to the main gateway as constants, from which `requestBody` builds the bodies.
 * The first five go unsigned; those from `increment` on carry a signature over some of their
 * fields. The order in `signs` is part of the signature, so changing it changes the hash even if
 * the body stays the same.
 */
#pragma once
/// The actions that keep the account on the device in step with the server.

#include "protocol/action.h"

namespace brambek::protocol::actions {

inline constexpr Action updateUserStatus{"updateUserStatus", mainGateway, {"userid", "ver", "lang", "format"}};
inline constexpr Action getBalanceAndCrystals{"getBalanceAndCrystals", mainGateway, {"userid"}};
inline constexpr Action getUserExp{"getUserExp", mainGateway, {"userid", "app"}};
// `system` does not fill itself: unless the caller gives it, the body goes without it.
inline constexpr Action checkDailyReward{"checkDailyReward", mainGateway, {"userid", "ver", "system"}};
inline constexpr Action getUserCampaign{"getUserCampaign", mainGateway, {"userid"}};

/// `bet` is the amount to add; a negative one spends.
constexpr Action increment(std::string_view name) {
    // With userid 12, bet -50 and ostime 100 the signed text is "12-50100". Giving `ostime`
    // explicitly replaces the sender's time in both the body and the signature.
    return {
        name, mainGateway, {"userid", signature, "bet", "ostime"}, signs("userid", "bet", "ostime"), changesAccount};
}
inline constexpr Action updateBalance = increment("updateBalance");
inline constexpr Action updateCrystals = increment("updateCrystals");
inline constexpr Action updateExp = increment("updateExp");

inline constexpr Action setPushNotificationID{
    .name = "setPushNotificationID",
    .gateway = mainGateway,
    .fields = {"userid", "onesignal_id", signature},
    .signedFields = signs("userid", "onesignal_id"),
    .traits = changesAccount,
};
// `referer` is sent but not covered by the signature.
inline constexpr Action setRefererAndAdID{
    .name = "setRefererAndAdID",
    .gateway = mainGateway,
    .fields = {"referer", "adid", "userid", signature},
    .signedFields = signs("userid", "adid"),
    .traits = anonymous | changesAccount,
};
// Signed, but without `changesAccount`, unlike its neighbours.
inline constexpr Action addMultipleUserNotifications{"addMultipleUserNotifications",
                                                     mainGateway,
                                                     {"userid", "notification", signature},
                                                     signs("userid", "notification")};
// `message` stays outside the signature, so its text does not affect the hash.
inline constexpr Action reportUser{
    "reportUser", mainGateway, {"userid", "id", signature, "message"}, signs("userid", "id"), changesAccount};

}  // namespace brambek::protocol::actions
