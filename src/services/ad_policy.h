#pragma once
/// When the player sees an interstitial or the rate prompt, and what a rewarded video pays.

#include <cstdint>
#include <optional>
#include <string_view>

namespace brambek {

struct AdEvent;
struct Services;

/// The reward is on its way to the server, which will have it however long that takes. The balance is not fetched
/// again.
struct RewardedVideoSuccess {
    static constexpr std::string_view name = "rewardedVideoSuccess";
};

/// A rewarded video did not load. Told once for each offer.
struct RewardedVideoFailed {
    static constexpr std::string_view name = "rewardedVideoFailed";
};

/// Asks for an interstitial if a game has been finished since the last one, or `forceShow` is set, and the player
/// is due one. Returns at once.
void showBannerFunc(Services& services, bool forceShow = false);

bool canUserLeaveReview(const Services& services);

// These store what the video is to pay and ask for it. Listen for `RewardedVideoSuccess` first: an elite player is
// paid inside the call. When there is no video, or it is skipped, nothing happens.
void showVideoForBalance(Services& services, std::int64_t coins, std::int64_t crystals);
void showVideoForExp(Services& services, std::int64_t exp, std::optional<std::int64_t> coins);

/// Hears every advertising event, and pays the stored reward when a rewarded video has been watched.
void fuse_listener_appwall(Services& services, const AdEvent& event);

}  // namespace brambek
