#pragma once
/// Signs the player in to the platform's game services, and moves the device to the account that belongs to them.

#include <optional>
#include <string_view>

#include "base/lifetime.h"
#include "platform/game_services.h"
#include "services/account_switch.h"

namespace brambek {

struct Reply;

/// Somebody has left the waiting room, or the room has closed.
struct PlayerExitedFromTable {
    static constexpr std::string_view name = "playerExitedFromTable";
};

/// Every failure is silent, and nothing is tried again. A device that is logged in by e-mail stays where it is.
class UserSocial : public Owner {
public:
    UserSocial(Services& services, GameServices& gameServices);

    /// Once a run. On Android it does nothing unless the server has allowed game services by then.
    void init();
    /// At a table, a switch to another account waits until the player has left.
    void setAtOnlineTable(bool value);
    bool isAtOnlineTable() const { return isAtOnlineTable_; }

private:
    void signInToPlayGames();
    void onPlayGamesSignIn(const SignInEvent& event);
    void onPlayGamesPlayer(const std::optional<GameServicesPlayer>& player);
    void onGameCenterEvent(const SignInEvent& event);
    void chainAcc(const GameServicesPlayer& player);
    void onChained(const Reply& reply);
    void apply(const NamedAccount& account);

    Services& services_;
    GameServices& gameServices_;
    bool isAtOnlineTable_ = false;
    std::optional<NamedAccount> parked_;
};

}  // namespace brambek
