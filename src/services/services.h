#pragma once
/// The shell and the services of one running game. A new service is a line here and two in app/app.cpp.

#include "shell/shell.h"

namespace brambek {

class Chat;
class Announcement;
class Appmetrica;
class Downloads;
class FriendsAPI;
class GatewayClient;
class Online;
class OurGames;
class Showtime;
class Payments;
class Tidecast;
class UserInitialisation;
class UserSocial;
class Visuals;
class WebPayment;

struct Services : Shell {
    GatewayClient& gateway;
    UserInitialisation& userInit;
    UserSocial& userSocial;
    Downloads& downloads;
    Chat& chat;
    FriendsAPI& friendsAPI;
    Visuals& visuals;
    WebPayment& webPayment;
    Appmetrica& appmetrica;
    Showtime& showtime;
    Announcement& announcement;
    OurGames& ourGames;
    Payments& payments;
    Tidecast& tidecast;
    Online& online;        ///< A table's channel.
    Online& onlineSecond;  ///< The lobby's channel.
};

}  // namespace brambek
