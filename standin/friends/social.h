#pragma once
/// What the friends, messages and gifts features ask of each other's tables.

#include <string_view>

#include "base/json.h"
#include "standin/core.h"

namespace brambek::standin::social {

/// The two contacts that are no accounts: the read-only news, and support.
inline constexpr UserID newsContact = 1;
inline constexpr UserID supportContact = 2;

/// "admin", "support", or empty for a player.
std::string_view serviceRole(UserID id);

/// Makes the tables of all three features.
void defineTables(Store& store);

/// The account that the call's `id` names, unless that is the caller's own.
std::optional<Account> otherUser(const Core& core, const Call& call);

bool hasBlocked(Store& store, UserID owner, UserID other);
bool hasOption(Store& store, UserID user, std::string_view name);

/// The latest presents of a user, as the strip shows them, and the number of them all.
Json latestPresents(Store& store, UserID owner);
std::int64_t countPresents(Store& store, UserID owner);

}  // namespace brambek::standin::social
