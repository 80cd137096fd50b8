#pragma once
/// The requests that keep the account on the device in step with the server. All of them fail silently, and most send
/// nothing while the player has no user id.

#include <cstdint>
#include <span>
#include <string_view>

#include "services/gateway.h"

namespace brambek {

struct Services;

/// Applies the server's view of the account. May lead back to a running match, to a gift, or to the daily reward.
void updateUserStatus(Services& services);

/// Stores the server's coins and crystals, and dispatches `UpdateBalance`.
void getBalance(Services& services);
/// Stores the server's experience and its level. With `overwriteCurrentExp` no gain is left to be shown.
void updateUserExp(Services& services, bool overwriteCurrentExp = false);

// A negative amount spends. The new total is fetched afterwards, unless `doNotUpdateBalance` is set.
Request incrementBalanceOnTheServer(Services& services, std::int64_t bet, bool doNotUpdateBalance = false);
Request incrementCrystalsOnTheServer(Services& services, std::int64_t bet, bool doNotUpdateBalance = false);
Request incrementExpOnTheServer(Services& services, std::int64_t bet, bool doNotUpdateBalance = false);

void setPushNotificationID(Services& services, std::string_view id);
/// `referer` is plain text; it is encoded here.
void sendRefererAndAIID(Services& services, std::string_view referer, std::string_view adID);
/// Asks only until a campaign is stored.
void getUserCampaign(Services& services);

/// A push notification that the server is asked to send later.
struct Reminder {
    int type = 0;
    int delaySeconds = 0;
};
void addMultipleUserNotifications(Services& services, std::span<const Reminder> reminders);

void reportUser(Services& services, protocol::UserID uID, std::string_view message = {});

/// Learns whether the device is in Russia, and moves to the regional address if the server has asked for that.
void checkUserIPGeo(Services& services);
void logBaseDomain(Services& services);

}  // namespace brambek
