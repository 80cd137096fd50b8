/// Bus events between the pieces of the friends screen.
#pragma once

#include <string>
#include <string_view>

#include "shell/player.h"

namespace brambek::friends {

struct GetFriendsList {
    static constexpr std::string_view name = "get_friends_list";
};

struct SearchFriends {
    static constexpr std::string_view name = "search_friends";
    std::string searchText;
};

/// Empties the list or the profile area, and shows that it is being fetched.
struct ShowLoader {
    static constexpr std::string_view name = "show_loader";
    enum Position { found_users, user_block } position;
};

/// A row of the list has been chosen.
struct SelectBlock {
    static constexpr std::string_view name = "select_block";
    UserID id = 0;
    /// As the row shows it.
    std::string nick;
};

}  // namespace brambek::friends
