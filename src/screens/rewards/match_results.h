/// The screen that ends an online match: who won, and the coins that each player takes from the chest.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "protocol/constants.h"
#include "toolkit/builder.h"

namespace brambek::rewards {

/// The numbers are those of the table's messages.
enum class PlayerStatus { played = 0, left = 3, timedOut = 4, leftWhenLost = 5 };

struct PlayerResult {
    std::string name;
    /// The table's estimate before any doubling, until the server's figure arrives.
    double money = 0;
    protocol::UserID uID = 0;
    bool premium = false;
    /// Follows from `premium` by default.
    std::optional<int> premiumType;
    std::string color;
    PlayerStatus playerStatus = PlayerStatus::played;
    /// The premium doubling does not apply.
    bool noX2 = false;
    int level = 1;
    bool cashback = false;
};

struct GameData {
    /// The local player, the partner, the left opponent, the right opponent.
    std::array<PlayerResult, 4> playersData;
    bool won = false;
    /// Without one the server is not asked, and the estimates are counted out.
    protocol::TableID battleID;
    /// The local player's seat as the server numbers them, 1 to 4.
    int myGlobalID = 1;
};

/// The last player's coins have been counted, or the screen was closed: it may come twice.
struct MoneyTransferCompleted {
    static constexpr std::string_view name = "moneyTransferCompleted";
};

/// Adds the screen to a layer whose origin is the screen's. The group stays there, empty, once it has been closed.
Group& showResult(const Builder& layer, GameData gameData);

}  // namespace brambek::rewards
