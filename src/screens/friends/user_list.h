/// The column of friends or of found players, with a sponsor's banner at its foot.
#pragma once

#include "services/friends_records.h"
#include "toolkit/view.h"

namespace brambek::friends {

/// 376 by 546 around the origin of `into`.
void createFriendsList(const Builder& into, const std::vector<ListedUser>& users);

}  // namespace brambek::friends
