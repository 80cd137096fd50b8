/// A game's first questions: who its player is, how the account stands, and where the relay is.

#include "base/strings.h"
#include "protocol/actions/account.h"
#include "protocol/actions/startup.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

// Counted in bytes and not in characters. An ID of exactly 128 bytes is still accepted.
constexpr std::size_t maxDeviceIDBytes = 128;

Response getNewID(Core& core, const Call& call) {
    const std::string deviceID = call.text("deviceID");
    // An overlong ID is refused and not cut, since two long IDs with the same beginning would
    // become equal. The name below is merely shortened.
    if (deviceID.empty() || deviceID.size() > maxDeviceIDBytes) return badRequest();
    return numberReply(
        core.accounts.create(utf8Substring(call.text("playerName"), 0, Accounts::maxNameLength), deviceID));
}

// Both the player's info and the regular status start from this object, so a game gets the relay's
// address from either.
Json relayHosts(const Core& core) {
    return Json::object({{"node", core.settings.relayHost}, {"node_t", core.settings.relayHost}});
}

Response getInfoAboutPlayer(Core& core, const Call& call) {
    const Account& user = call.user;
    // Id 0 stands for a caller without an account, as in `checkUser`. The check comes before the
    // country is stored, so nothing is written for such a caller.
    if (user.id == 0) return forbidden();
    core.accounts.setCountry(user.id, call.text("country"));

    Json info = relayHosts(core);
    // `last_ver` needs an exact match, so a newer version gets 0 just as an older one does.
    info.set("name", user.name)
        .set("last_ver", call.text("ver") == protocol::gameVersionOnline ? 1 : 0)
        .set("global_score", user.experience)
        .set("balance", user.coins)
        .set("crystals", user.crystals)
        .set("premium", user.premiumType > 0 ? 1 : 0)
        .set("premium_type", user.premiumType)
        .set("altp", 1);
    // Listeners add their own fields to the same object, so this has to come after the basic
    // fields and before the reply is made.
    core.playerInfoReply.emit(user, info);
    return jsonReply(info);
}

// Callers without an account are answered too, so the listeners to `statusReply` must cope with a
// user whose id is 0.
Response updateUserStatus(Core& core, const Call& call) {
    const Account& user = call.user;
    Json status = relayHosts(core);
    status.set("online", 1)
        .set("exp", user.experience)
        .set("prem", user.premiumType > 0 ? 1 : 0)
        .set("prem_t", user.premiumType)
        .set("season", core.calendar.season());
    // Other features add their fields here, such as `bid` for a running table, `levrew` for
    // unclaimed level rewards and `gift` for a new gift.
    core.statusReply.emit(user, status);
    return jsonReply(status);
}

}  // namespace

void addIdentification(Core& core) {
    core.router.on(actions::getNewID, core.bind(getNewID));
    core.router.on(actions::checkUser, [](const Call& call) { return numberReply(call.user.id == 0 ? 0 : 1); });
    core.router.on(actions::getInfoAboutPlayer, core.bind(getInfoAboutPlayer));
    core.router.on(actions::updateUserStatus, core.bind(updateUserStatus));
    // The port is read from the settings at each call, not when the route is added.
    core.router.on(actions::getPortsApp,
                   [&](const Call&) { return jsonReply(Json::array({core.settings.relayPort})); });
    // No advertisement leads to a local server.
    core.router.on(actions::getUserCampaign, [](const Call&) { return jsonReply(Json::object()); });
    core.router.onGet(protocol::geolocationPath, [&](const Request&) {
        return jsonReply(Json::object({{"country", core.settings.geoCountry}}));
    });
}

}  // namespace brambek::standin
