#pragma once
/// The e-mail login. Nothing is sent with an empty field or without a user id, and a request that fails is silent.

#include <functional>
#include <string_view>

#include "services/gateway.h"

namespace brambek {
struct Services;
}

namespace brambek::emailAuthAPI {

struct Credentials {
    std::string_view email{};
    std::string_view pass{};
};

/// Is given one of the codes of protocol/actions/login.h. The account has changed by then, whether or not `owner`
/// still lives.
using Listener = std::function<void(int code)>;

/// Switches the device to the account of that address.
Request userLogin(Services& services, Credentials given, const Owner& owner, Listener listener);
/// Gives the current account a login.
Request createAccount(Services& services, Credentials given, const Owner& owner, Listener listener);
Request changePassword(Services& services, std::string_view pass, const Owner& owner, Listener listener);
Request remindPassword(Services& services, std::string_view email, const Owner& owner, Listener listener);

}  // namespace brambek::emailAuthAPI
