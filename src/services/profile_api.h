#pragma once
/// The requests that read and edit the player's profile.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/gateway.h"
#include "services/server_events.h"

namespace brambek {

struct Services;

struct OnlineInfo {
    bool invisible = false;
    /// The latest few of `presentsTotal`.
    std::vector<Present> presents;
    int presentsTotal = 0;
    std::int64_t wins = 0;
    std::int64_t loses = 0;
    std::int64_t draws = 0;
    std::string registrationDate;  ///< Ready to be shown.
};
/// The listener gets nothing for an unreadable reply, and is not called when the request fails.
Request getUserOnlineInfo(Services& services, protocol::UserID userID, const Owner& owner,
                          std::function<void(const std::optional<OnlineInfo>&)> listener);

Request resetUserStats(Services& services);

/// Deletes the cached picture first, whatever the server then says.
Request removeAvatar(Services& services, const Owner& owner, Callback onRemoved);

/// Where in the temporary folder the photo picker must put the chosen photo.
inline constexpr std::string_view pickedPhotoName = "image.jpg";
/// For the photo picker's end. Dispatches `AvatarUploaded`, or tells the player that the connection failed.
void uploadAvatarImageToServer(Services& services, bool completed);

/// Sends the setting `selected_country`.
void updatePlayerCountry(Services& services);
void setCustomName(Services& services, std::string_view name);
Request setUserColor(Services& services, std::string_view hexColor);

}  // namespace brambek
