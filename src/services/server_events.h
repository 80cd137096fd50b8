#pragma once
/// Bus events by which the server's replies reach the screens.

#include <cstdint>
#include <string>
#include <string_view>

namespace brambek {

/// A service has something to tell the player, in the message box.
struct ShowCustomPopup {
    static constexpr std::string_view name = "showCustomPopup";
    std::string text;
};

/// `session.playerNotifications` has been set.
struct AddProfileNotification {
    static constexpr std::string_view name = "addProfileNotification";
};

/// `session.levelRewards` has been set.
struct UpdateLevelRewards {
    static constexpr std::string_view name = "updateLevelRewards";
};

/// No daily reward is due, so the season's dialogs may have their turn.
struct CheckForNewSeason {
    static constexpr std::string_view name = "checkForNewSeason";
};

/// The server has credited these, and the counters should not show them before they have flown in.
struct SetIncomingRewards {
    static constexpr std::string_view name = "setIncomingRewards";
    std::int64_t coins = 0;
    std::int64_t crystals = 0;
};

/// The picture of a gift. The two names are the server's: reduce them with `safeFileName` before they form a path.
struct Present {
    std::string image;
    std::string folder;
    bool premium = false;
    /// The store product, for one that costs real money.
    std::string purchaseName;
};

struct GiftReceived {
    static constexpr std::string_view name = "gift_received";
    Present gift;
};

struct AvatarUploaded {
    static constexpr std::string_view name = "avatarUploaded";
};

/// The campaign that brought the player has become known; advertisements are chosen by it.
struct AdCampaignFound {
    static constexpr std::string_view name = "adCampaignFound";
    std::string campaign;
    std::string ad_network;
};

}  // namespace brambek
