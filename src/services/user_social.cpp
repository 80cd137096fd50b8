/*
 * Runs a chain of callbacks from the sign-in to a change of account: sign in, load the game
 * services' player, send its name and id to the server, and act on the account that comes back.
 * Android and the other platform differ in their checks before chainAcc() and share what follows
 * it. A step that fails ends the chain. While the player is at a table, the change may wait in
 * `parked_` until setAtOnlineTable(false) lets it go.
 */
#include "services/user_social.h"

#include "base/error_log_vars.h"
#include "engine/stage.h"
#include "protocol/actions/login.h"
#include "services/reply_reading.h"
#include "services/services.h"
#include "services/user_initialisation.h"
#include "shell/config.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"

namespace brambek {
namespace {

constexpr std::size_t shortestAliasBytes = 3;

bool isSuccess(const SignInEvent& event) {
    return !event.isError && event.phase == SignInEvent::loggedIn;
}

}  // namespace

UserSocial::UserSocial(Services& services, GameServices& gameServices)
    : services_(services), gameServices_(gameServices) {
    services.eventDispatcher.on<PlayerExitedFromTable>(*this, [this] { setAtOnlineTable(false); });
}

void UserSocial::init() {
    if (services_.config.isAndroid()) return signInToPlayGames();
    gameServices_.signIn(ownedBy(*this, [this](const SignInEvent& event) { onGameCenterEvent(event); }));
}

void UserSocial::setAtOnlineTable(bool value) {
    isAtOnlineTable_ = value;
    // `parked_` is emptied before apply() runs, so a call that comes back here in the meantime
    // finds nothing left to apply.
    if (!value && parked_) apply(*std::exchange(parked_, std::nullopt));
}

void UserSocial::signInToPlayGames() {
    ErrorLogVars& record = services_.errorLogVars;
    // These entries are written before the check that may stop the attempt, so the record shows
    // how far it came.
    record.set("GPGSPreInit", true);
    record.set("GPGSPreInitTime", services_.stage.now());
    if (!services_.session.enableGPGS) return;
    record.set("GPGSEnabled", true);
    gameServices_.signIn(ownedBy(*this, [this](const SignInEvent& event) { onPlayGamesSignIn(event); }));
}

void UserSocial::onPlayGamesSignIn(const SignInEvent& event) {
    ErrorLogVars& record = services_.errorLogVars;
    record.set("GPGSrequestCallbackGoogle", Json::object({{"isError", event.isError}, {"phase", event.phase}}));
    record.set("GPGSrequestCallbackGoogleTime", services_.stage.now());
    if (!isSuccess(event)) return;

    record.set("GPGSrequestCallbackGooglePreLoadPlayers", true);
    record.set("GPGSisConnected", gameServices_.isConnected());
    record.set("GPGSisAuthenticated", gameServices_.isAuthenticated());
    if (!gameServices_.isAuthenticated()) return;
    record.set("GPGSAuthenticated", true);
    gameServices_.loadPlayer(ownedBy(*this, [this](const auto& player) { onPlayGamesPlayer(player); }));
}

void UserSocial::onPlayGamesPlayer(const std::optional<GameServicesPlayer>& player) {
    Json event = Json::object({{"isError", !player}});
    if (player) event.set("players", Json::array({Json::object({{"id", player->id}, {"name", player->name}})}));
    services_.errorLogVars.set("GPGSgetPlayerInfoPre", true);
    services_.errorLogVars.set("GPGSgetPlayerInfo", event.dump());
    if (player) chainAcc(*player);
}

void UserSocial::onGameCenterEvent(const SignInEvent& event) {
    if (!isSuccess(event)) return;
    gameServices_.loadPlayer(ownedBy(*this, [this](const auto& player) {
        // The length counts bytes, not characters: two Cyrillic letters in UTF-8 make 4 and pass.
        if (player && player->name.size() >= shortestAliasBytes) chainAcc(*player);
    }));
}

void UserSocial::chainAcc(const GameServicesPlayer& player) {
    using enum protocol::GameServicesKind;
    const auto kind = static_cast<int>(services_.config.isAndroid() ? playGames : gameCenter);
    services_.gateway.call(protocol::actions::chainAcc, {{"login", player.name}, {"gcid", player.id}, {"gctype", kind}})
        .listen(*this, [this](const Reply& reply) { onChained(reply); });
}

void UserSocial::onChained(const Reply& reply) {
    const Json json = reply.json();
    const auto id = readAmount(json["new_id"]);
    // Checked when the reply comes, since the player may have logged in after the request was
    // sent. A reply without a readable id is dropped as well.
    if (services_.player.isAuthorized || !id) return;

    const NamedAccount account{*id, textOrEmpty(json["new_login"]), readAmount(json["new_energy"])};
    // An id of 0 brings only a name for the present account. For player 70 at a table, an answer
    // of 95 is parked, in place of one parked earlier, while 70 is applied at once because the
    // player stays the same.
    if (account.id == 0) {
        storePlayerName(services_, account.name);
    } else if (isAtOnlineTable_ && account.id != services_.player.userID) {
        parked_ = account;
    } else {
        apply(account);
    }
}

void UserSocial::apply(const NamedAccount& account) {
    switchAccount(services_, account);
    // The exchange chooses its first request by the player's id, so the switch has to come first.
    services_.userInit.initGetUserData();
}

}  // namespace brambek
