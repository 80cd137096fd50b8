#pragma once
/// The shell and the services of one running game. A new service is a line here and two in app/app.cpp.

#include "shell/shell.h"

namespace brambek {

class GatewayClient;
class UserInitialisation;

struct Services : Shell {
    GatewayClient& gateway;
    UserInitialisation& userInit;
};

}  // namespace brambek
