#pragma once
/// What features tell each other for the length of one run: the server in use, its switches, and a few counters.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/table_options.h"
#include "shell/constants.h"

namespace brambek {

/// The offer for new players.
struct StarterPack {
    /// Seconds from `startTime`; nothing while there is no offer.
    std::optional<std::int64_t> timeLeft{};
    std::int64_t startTime = 0;  ///< When the offer arrived, in seconds since 1970.
    std::int64_t coins = 0;
    std::int64_t crystals = 0;
    int premium = 0;  ///< Days.
    std::string purchaseName{};
    std::optional<std::int64_t> purchaseID{};
};

struct Session {
    /// Each is a scheme and host without a trailing slash.
    std::vector<std::string> baseDomains;
    /// Counted from 1, as it is stored and reported.
    int baseDomainIndex = 1;
    static constexpr int baseDomainIndexRu = 3;

    /// The address to which a request must go now.
    const std::string& baseDomain() const { return baseDomains[static_cast<std::size_t>(baseDomainIndex - 1)]; }

    bool userInited = false;
    bool isUserIniting = false;
    bool forceRuProxy = false;  ///< The server wants players in Russia on the regional address.
    bool ruIP = false;          ///< The device's address is in Russia.
    bool russianUser = false;   ///< So are its language and country.
    /// A reconnection through a relay proxy has worked, so both connections go that way from now on.
    bool useNodeProxyGlobal = false;

    int playerNotifications = 0;
    int levelRewards = 0;  ///< Not claimed yet.
    StarterPack starterPack;
    std::string adCampaign;

    bool gameLastVersion = true;  ///< False: too old for online play.
    bool serverIsOnline = true;   ///< False during maintenance.
    bool altPayment = false;      ///< The web payment may be offered.
    bool enableGPGS = false;      ///< The game-services sign-in may start.
    int noAdsPeriod = 0;          ///< Games to play before the first interstitial.
    int rateGameMinLimit = 4;
    int rateGamePeriod = 2;

    /// The options of the table that is being joined, hosted or played at. Its designs and rules stay for a rejoin.
    protocol::TableOptions onlineSelectedGame{
        .firstTurn = 2, .face = defaultFace, .card = defaultBack, .board = defaultBoard};
    /// Whom the player keeps from their tables and out of their chat, and whether that list has been fetched.
    std::vector<protocol::UserID> blacklistedPlayers;
    bool blacklistInited = false;
    /// A level reward has been collected since the lobby last showed.
    bool levelRewardsRedeemed = false;

    bool useFilterForOnline = false;
    int singleGamesPlayed = 0;
    bool showRateWindowAfterWinInSinglePlayerGame = false;
    bool skipNextAd = false;
    /// An advertisement or a payment may send the game to the background; such a suspend never ends it.
    bool suspendedByAdView = false;
};

}  // namespace brambek
