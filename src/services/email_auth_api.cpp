/*
 * Sends the email account requests and passes the server's code to the caller. Logging in and
 * creating an account also have an effect on this device, which is tied to the gateway and not to
 * the owner who listens. Both go through `storeLogin`, which updates the player in memory and the
 * settings together.
 */
#include "services/email_auth_api.h"

#include "protocol/actions/login.h"
#include "services/account_switch.h"
#include "services/reply_reading.h"
#include "services/services.h"
#include "shell/settings.h"

namespace brambek::emailAuthAPI {
namespace {

namespace actions = protocol::actions;

// The whole reply is the bare code here, whereas a login answers with an object that holds it in
// `err`.
std::optional<int> readCode(const Json& reply) {
    return reply.asInt();
}

/// A success that names no account is no answer at all.
std::optional<int> readLoginCode(const Json& reply) {
    const auto code = reply["err"].asInt();
    // An accepted code with a missing or zero id reads as nothing. A refusal passes unchanged, as
    // it needs no id.
    return code == protocol::authAccepted && amountOrZero(reply["id"]) == 0 ? std::nullopt : code;
}

// A single empty value stops the request: nothing is sent, and the caller gets an empty `Request`.
Request post(Services& services, const protocol::Action& action, const protocol::Values& values) {
    const bool hasGap = std::ranges::any_of(values, [](const auto& value) { return value.text.empty(); });
    return hasGap ? Request() : services.gateway.call(action, values);
}

void storeLogin(Services& services, const std::string& email, UserID id) {
    services.player.isAuthorized = true;
    services.player.authEmail = email;
    // One transaction, so that the settings never hold the email of one login with the id of
    // another.
    services.settings.transaction([&] {
        services.settings.setSetting("email_auth", email);
        services.settings.setSettingSecured("email_auth_id", id);
    });
}

}  // namespace

Request userLogin(Services& services, Credentials given, const Owner& owner, Listener listener) {
    // The email is copied because the reply comes after this call has returned.
    const auto logIn = [&services, email = std::string(given.email)](const Reply& reply) {
        const Json json = reply.json();
        // The same reading that the listener gets, so the account is switched only when the caller
        // is told of success.
        if (readLoginCode(json) != protocol::authAccepted) return;
        const NamedAccount account{amountOrZero(json["id"]), textOrEmpty(json["name"]), readAmount(json["ba"])};
        storeLogin(services, email, account.id);
        switchAccount(services, account);
    };
    return post(services, actions::userLogin, {{"email", given.email}, {"pass", given.pass}})
        .effect(services.gateway, logIn)
        .listen(owner, whenDecoded(readLoginCode, std::move(listener)));
}

Request createAccount(Services& services, Credentials given, const Owner& owner, Listener listener) {
    // The id is the one at the time of asking. If account 7 asks and the device has moved to 9
    // when the reply comes, nothing is stored, though the listener still gets the code.
    const auto link = [&services, email = std::string(given.email), id = services.player.userID](const Reply& reply) {
        const bool isAccepted = readCode(reply.json()) == protocol::authAccepted;
        // After a switch in the meantime, the login belongs to an account that is no longer this device's.
        if (isAccepted && id == services.player.userID) storeLogin(services, email, id);
    };
    return post(services, actions::createAccount, {{"email", given.email}, {"pass", given.pass}})
        .effect(services.gateway, link)
        .listen(owner, whenDecoded(readCode, std::move(listener)));
}

// Has no local effect, because the stored login consists of the email and the id, not the
// password.
Request changePassword(Services& services, std::string_view pass, const Owner& owner, Listener listener) {
    return post(services, actions::changePassword, {{"pass", pass}})
        .listen(owner, whenDecoded(readCode, std::move(listener)));
}

// The email comes from the caller and not from the stored login, so this also works before anyone
// has logged in.
Request remindPassword(Services& services, std::string_view email, const Owner& owner, Listener listener) {
    return post(services, actions::remindPassword, {{"email", email}})
        .listen(owner, whenDecoded(readCode, std::move(listener)));
}

}  // namespace brambek::emailAuthAPI
