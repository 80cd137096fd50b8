#pragma once
/// Bus events about the player's account and the way to the server.

#include <string>
#include <string_view>

namespace brambek {

/// User initialisation has succeeded, or has given up on every base address.
struct CheckConnectionResult {
    static constexpr std::string_view name = "checkConnectionResult";
    bool result = false;
};

/// The player has changed to another account.
struct UpdateUID {
    static constexpr std::string_view name = "updateUID";
};

/// The server names the relay host of the lobby's connection, or of the table's.
struct UpdateNodeAddress {
    static constexpr std::string_view name = "updateNodeAddress";
    std::string value;
    bool isLobby = false;
};

/// The server names a proxy through which that relay is reached.
struct UpdateNodeProxy {
    static constexpr std::string_view name = "updateNodeProxy";
    std::string address;
    int port = 0;
    bool isLobby = false;
};

/// Coins or crystals have changed: whoever shows them reads them again.
struct UpdateBalance {
    static constexpr std::string_view name = "updateBalance";
};

/// The player's premium tier may have changed.
struct UpdatePremium {
    static constexpr std::string_view name = "updatePremium";
};

}  // namespace brambek
