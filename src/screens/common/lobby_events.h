/// Bus events between the lobby and the windows that open over it.
#pragma once

#include <string_view>

namespace brambek {

/// A large window has opened over the lobby, which stops listening for tables until `FindGames`.
struct DisconnectFromTheSecondChannel {
    static constexpr std::string_view name = "disconnectFromTheSecondChannel";
};

/// The lobby asks for its tables again.
struct FindGames {
    static constexpr std::string_view name = "findGames";
    /// The answer is merged into the list that is shown, and the connection stays as it is.
    bool noRefresh = false;
};

/// The badge on the profile button is to go.
struct ResetNotificationIcon {
    static constexpr std::string_view name = "reset_notification_icon";
};

}  // namespace brambek
