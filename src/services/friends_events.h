/// Bus events by which the friends gateway's replies reach the screens.
#pragma once

#include <variant>

#include "services/friends_records.h"

namespace brambek {

/// A list, a profile, a chat or a message has ended, whether it was answered or not.
struct RemoveLoader {
    static constexpr std::string_view name = "remove_loader";
};

struct ShowFoundUsers {
    static constexpr std::string_view name = "show_found_users";
    UserList result;
    /// Otherwise these are the results of a search.
    bool isMyFriends = false;
};

struct NoFriends {};

struct ShowProfile {
    static constexpr std::string_view name = "show_profile";
    std::variant<NoFriends, UserProfile, UserChat> result;
};

/// The user's profile is wanted, or the one that is shown is out of date.
struct GetUserInfo {
    static constexpr std::string_view name = "get_user_info";
    UserID id = 0;
};

/// The same for the chat with the user.
struct GetChat {
    static constexpr std::string_view name = "get_chat";
    UserID id = 0;
};

/// The user has written something that the player has not read.
struct AddAlert {
    static constexpr std::string_view name = "add_alert";
    UserID id = 0;
};

struct RemoveAlert {
    static constexpr std::string_view name = "remove_alert";
    UserID id = 0;
};

/// The server has taken a message of the player's.
struct GetNewMessages {
    static constexpr std::string_view name = "get_new_messages";
};

/// The server has deleted this message.
struct DeleteMessage {
    static constexpr std::string_view name = "delete_message";
    std::int64_t id = 0;
};

struct SendGiftStatus {
    static constexpr std::string_view name = "send_gift_status";
    bool status = false;
    /// Tells the gift from one that the queue has sent meanwhile.
    std::string order;
};

}  // namespace brambek
