#pragma once
/// Who plays on this device, as far as this run knows.

#include <cstdint>
#include <string>

namespace brambek {

using UserID = std::int64_t;

struct Player {
    UserID userID = 0;  ///< 0 until the server has given one.
    std::string device_id;
    std::string playerName;
    std::int64_t playerScore = 0;  ///< Experience.
    int globalRank = 1;            ///< The level.

    bool isPremium = false;
    int premiumType = 0;    ///< 0 none, 1 premium, 2 VIP, 3 elite.
    std::string userColor;  ///< An elite player's own nick colour.

    bool isAuthorized = false;  ///< Logged in by e-mail.
    std::string authEmail;
};

}  // namespace brambek
