#pragma once
/// The actions that tie an account to an e-mail address or to a game-services player.

#include "protocol/action.h"

namespace brambek::protocol {

// The codes that the e-mail gateway answers with.
inline constexpr int authAccepted = 0;
/// An address that is unknown or malformed, or a new password that will not do.
inline constexpr int authRefused = 1;
/// A game takes any code of a login but the two above for this one.
inline constexpr int authWrongPassword = 2;
inline constexpr int authEmailTaken = 3;

/// The values of `gctype`.
enum class GameServicesKind { gameCenter = 1, playGames = 2 };

namespace actions {

inline constexpr Action userLogin{"userLogin",
                                  emailGateway,
                                  {"email", "pass", "userid", "t", signature, "app"},
                                  signs("userid", "email", "pass", "t")};
inline constexpr Action createAccount{"createAccount", emailGateway, userLogin.fields, userLogin.signedFields};
inline constexpr Action changePassword{
    "changePassword", emailGateway, {"pass", "userid", "t", signature, "app"}, signs("userid", "pass", "t")};
inline constexpr Action remindPassword{
    "remindPassword", emailGateway, {"email", "userid", "t", signature, "app"}, signs("userid", "email", "t")};

inline constexpr Action chainAcc{"chainAcc",
                                 mainGateway.as(vostrelAgent),
                                 {"userid", "login", "gcid", "gctype", "deviceID"},
                                 signsNothing,
                                 unregistered};

}  // namespace actions
}  // namespace brambek::protocol
