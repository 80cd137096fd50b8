#pragma once
/// Moving the device to the account that a login or the game services have named.

#include <cstdint>
#include <optional>
#include <string>

#include "shell/player.h"

namespace brambek {

struct Services;

struct NamedAccount {
    UserID id = 0;
    /// When it is empty, the player keeps their nickname.
    std::string name;
    std::optional<std::int64_t> balance;
};

/// Dispatches `UpdateUID` and `UpdateBalance`. When the id is another one, all that the old account had is dropped
/// first, and the new account's is fetched.
void switchAccount(Services& services, const NamedAccount& account);

/// Changes the nickname on this device only. An empty one is ignored.
void storePlayerName(Services& services, const std::string& name);

}  // namespace brambek
