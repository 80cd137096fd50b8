/*
 * Describes the profile requests as compile-time constants, giving for each the body's fields, the
 * signed fields and the traits. Those that sign something also list `signature` among their
 * fields, which sets its place in the body.
 */
#pragma once
/// The actions that read and edit the player's profile.

#include "protocol/action.h"

namespace brambek::protocol::actions {

inline constexpr Action getUserOnlineInfo{
    "getUserOnlineInfo", mainGateway, {"userid"}, signsNothing, anonymous | leadingAmpersand};
inline constexpr Action resetUserStats{"resetUserStats",
                                       mainGateway,
                                       {"userid", signature},
                                       signs("userid"),
                                       anonymous | leadingAmpersand | changesAccount};
inline constexpr Action removeAvatar{
    "removeAvatar", mainGateway, {"userid", signature, "ostime"}, signs("userid", "ostime"), changesAccount};
inline constexpr Action updatePlayerCountry{
    "updatePlayerCountry", mainGateway, {"userid", "country"}, signsNothing, anonymous | changesAccount};
// `signs` takes `userid` alone here; `playerName` travels beside the signature and is no part of
// it.
inline constexpr Action setCustomName{
    "setCustomName", mainGateway, {"userid", "playerName", signature}, signs("userid"), anonymous | changesAccount};
inline constexpr Action setUserColor{"setUserColor", mainGateway, {"userid", "color"}, signsNothing, changesAccount};

}  // namespace brambek::protocol::actions
