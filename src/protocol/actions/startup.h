#pragma once
/// The actions of the first seconds: who the player is, how to reach the relay, and the error log.

#include "protocol/action.h"

namespace brambek::protocol::actions {

/// These run before there is a player or a scene.
inline constexpr Traits atStartUp = anonymous | unregistered;

inline constexpr Action getNewID{
    "getNewID", mainGateway.as(vostrelAgent), {"playerName", "deviceID"}, signsNothing, atStartUp};
inline constexpr Action checkUser{"checkUser", mainGateway, {"userid"}, signsNothing, atStartUp, 5000};
inline constexpr Action getInfoAboutPlayer{
    "getInfoAboutPlayer", mainGateway, {"userid", "country", "ver", "system", "gcid"}, signsNothing, atStartUp};
/// The same request under the User-Agent that follows a confirmed id.
inline constexpr Action getInfoAboutConfirmedPlayer{getInfoAboutPlayer.name, mainGateway.as(vostrelAgent),
                                                    getInfoAboutPlayer.fields, signsNothing, atStartUp};
inline constexpr Action logBaseDomain{"logBaseDomain", globalUsersGateway, {"id", "name"}};

inline constexpr Action getErrorStatus{"getErrorStatus", errorLogGateway, {"game_name"}, signsNothing, atStartUp};
inline constexpr Action logError{"logError", errorLogGateway, {"userid", "json"}, signsNothing, atStartUp};

inline constexpr Gateway relayGateway = globalUsersGateway.as("Tidecast Logger Agent/1.00");
inline constexpr Action getPortsApp{"getPortsApp", relayGateway, {"app"}, signsNothing, atStartUp};
inline constexpr Action logTideError{"logTideError", relayGateway, {"id", "json"}, signsNothing, atStartUp};

}  // namespace brambek::protocol::actions
