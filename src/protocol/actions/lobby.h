#pragma once
/// The actions that list, create and fill online tables, and tell how matches ended.

#include "protocol/action.h"

namespace brambek::protocol::actions {

inline constexpr Action getLobby{
    .name = "getLobby",
    .gateway = mainGateway,
    .fields = {"cards", "fcard", "trump", "min", "max", "private", "points", "ver", "userid"},
    .traits = anonymous,
};
inline constexpr Action createGame{
    .name = "createGame",
    .gateway = mainGateway,
    .fields = {"cards", "fcard", "trump", "bet", "points", "private", "old_mode", "hide_cards", "random_seating",
               "card", "board", "face", "chat", "retake", "lucy", "hide_score", "deck_sort", "userid", "ver"},
};
inline constexpr Action destroyGame{
    "destroyGame", mainGateway, {"userid", signature, "id"}, signs("userid", "id"), changesAccount};
inline constexpr Action findPlayerActiveGame{
    "findPlayerActiveGame", mainGateway, {"userid", signature, "ostime"}, signs("userid", "ostime")};
inline constexpr Action lastUpdateOnline{"lastUpdateOnline", mainGateway, {"userid", "id"}};

/// `p1` is the player's place in the host's list; `p2` is 1 for an arrival and -1 for a departure.
inline constexpr Action addOrRemoveUserToLobby{
    .name = "addOrRemoveUserToLobby",
    .gateway = mainGateway.as("Vellit Network Agent/1.00"),
    .fields = {"userid", signature, "opponentID", "p1", "p2", "id"},
    .signedFields = signs("userid", "opponentID", "p1", "id", "p2"),
    .traits = changesAccount,
};

// Sent only by a table without a table server. `p` is a seat's user, `m` its multiplier and `s` its status.
inline constexpr Action setGameStarted{"setGameStarted",
                                       mainGateway,
                                       {"userid", signature, "id", "p1", "p2", "p3", "p4"},
                                       signs("userid", "id"),
                                       changesAccount};
inline constexpr Action setGameResult{
    .name = "setGameResult",
    .gateway = mainGateway,
    .fields = {"userid", signature, "id", "p1", "p2", "p3", "p4", "m1", "m2", "m3", "m4", "s1", "s2", "s3", "s4", "r",
               "status", "team"},
    .signedFields = signs("userid", "id", "p1", "m1", "p2", "m2", "p3", "m3", "p4", "m4"),
    .traits = changesAccount,
};

inline constexpr Action getGameResult{"getGameResult", mainGateway, {"id"}, signsNothing, anonymous};
/// `id` is the length of an offline match in seconds.
inline constexpr Action logGameLength{"logGameLength", mainGateway, {"userid", "id"}};
inline constexpr Action getCustomLeaderBoardJSONLimit{
    "getCustomLeaderBoardJSONLimit", mainGateway, {"type", "page", "userid"}, signsNothing, anonymous};

}  // namespace brambek::protocol::actions
