/// Another player's public profile, with the buttons that change the relation to them.
#pragma once

#include "services/friends_records.h"
#include "toolkit/view.h"

namespace brambek::friends {

/// 548 by 620 around its origin, without a ground of its own. An incomplete profile gives an empty view.
View& showProfileInfo(const Builder& into, const UserProfile& profile, Vec2 at = {});

/// The card in a window of its own.
void showUserFullProfile(Game& game, const UserProfile& profile);

/// Fetches the user's profile and shows that window, unless `parent` has gone by then.
void openProfile(Game& game, UserID user, const Owner& parent);

}  // namespace brambek::friends
