/*
 * Keeps coins, crystals, experience, status and campaign on the device in step with the server.
 * Replies are written to the settings, player or session, and events then tell the rest of the
 * game. The increment functions send a change and, once it has succeeded, fetch the new total
 * instead of adding it up locally. Replies about the account pass through `whileSameAccount`, so
 * those asked for under one user id are not stored under another.
 */
#include "services/server_api.h"

#include "protocol/actions/account.h"
#include "protocol/actions/startup.h"
#include "services/account_status.h"
#include "services/reply_reading.h"
#include "services/server_events.h"
#include "services/services.h"
#include "services/user_initialisation.h"
#include "shell/account_events.h"
#include "shell/config.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/translation.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

// `refresh` runs after a successful reply and does nothing on failure, which leaves the stored
// totals as they were. It is bound to the gateway, so it does not depend on what the caller does
// with the returned `Request`.
Request increment(Services& services, const protocol::Action& action, std::int64_t bet, Callback refresh) {
    return services.gateway.call(action, {{"bet", bet}}).effect(services.gateway, [refresh](const Reply& reply) {
        if (reply.succeeded()) refresh();
    });
}

// Accepts ASCII letters, digits, "_", "-" and ".": "summer_1.0" passes, while "summer 1" fails for
// its space and an empty name fails too.
bool isCampaignName(std::string_view name) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.";
    return !name.empty() && name.find_first_not_of(allowed) == std::string_view::npos;
}

void applyCampaign(Services& services, const Json& reply) {
    const std::string campaign = textOrEmpty(reply["campaign"]);
    const std::string network = textOrEmpty(reply["network"]);
    // Without a valid campaign nothing is stored, not even a valid network, and `getUserCampaign`
    // will ask again on its next call.
    if (!isCampaignName(campaign)) return;

    services.settings.setSetting("ad_campaign", campaign);
    if (isCampaignName(network)) services.settings.setSetting("ad_campaign_network", network);
    services.session.adCampaign = campaign;
    // The network is read back from the settings because an invalid one was not stored above; the
    // event then carries whatever was stored earlier.
    services.eventDispatcher.dispatch(AdCampaignFound{campaign, services.settings.getText("ad_campaign_network")});
}

void applyRussianAddress(Services& services) {
    Session& session = services.session;
    session.ruIP = true;
    session.russianUser = services.translation.lang == "ru" && services.translation.country_lang == "RU";
    // The index comparison makes the move happen once: after it the index equals
    // `baseDomainIndexRu` and the condition fails. User data is requested anew because the base
    // address has changed.
    if (session.forceRuProxy && session.baseDomainIndex < Session::baseDomainIndexRu) {
        session.baseDomainIndex = Session::baseDomainIndexRu;
        services.userInit.initGetUserData(true);
    }
}

}  // namespace

void updateUserStatus(Services& services) {
    const auto apply = [&services](const Reply& reply) {
        if (const Json status = reply.json(); status.isObject()) applyStatusReply(services, status);
    };
    // `whileSameAccount` notes the user id when the request is made and compares it when the reply
    // arrives.
    services.gateway.call(actions::updateUserStatus).listen(services.gateway, whileSameAccount(services.player, apply));
}

void getBalance(Services& services) {
    const auto apply = [&services](const Reply& reply) {
        const Json balances = reply.json();
        if (!balances.isObject()) return;
        for (const std::string_view name : {"balance", "crystals"}) {
            // A fraction is rounded down, so 12.7 is stored as 12. Each amount stands alone: if
            // "crystals" cannot be read, its old value stays and "balance" is still updated.
            if (const auto amount = readWhole(balances[name])) services.settings.setSettingSecured(name, *amount);
        }
        services.eventDispatcher.dispatch(UpdateBalance{});
    };
    services.gateway.call(actions::getBalanceAndCrystals)
        .listen(services.gateway, whileSameAccount(services.player, apply));
}

void updateUserExp(Services& services, bool overwriteCurrentExp) {
    // The flag is captured by value because the reply comes after this function has returned.
    const auto apply = [=, &services](const Reply& reply) {
        // `storeExperience` must run first, as the line below copies the player's score into the
        // setting that marks what has been shown.
        if (storeExperience(services, reply.body) && overwriteCurrentExp) {
            services.settings.setSetting("currentPlayerScore", services.player.playerScore);
        }
    };
    services.gateway.call(actions::getUserExp).listen(services.gateway, whileSameAccount(services.player, apply));
}

Request incrementBalanceOnTheServer(Services& services, std::int64_t bet, bool doNotUpdateBalance) {
    return increment(services, actions::updateBalance, bet, [=, &services] {
        if (!doNotUpdateBalance) getBalance(services);
    });
}

Request incrementCrystalsOnTheServer(Services& services, std::int64_t bet, bool doNotUpdateBalance) {
    return increment(services, actions::updateCrystals, bet, [=, &services] {
        // One request brings both totals, so a change of crystals refreshes the coins as well.
        if (!doNotUpdateBalance) getBalance(services);
    });
}

Request incrementExpOnTheServer(Services& services, std::int64_t bet, bool doNotUpdateBalance) {
    return increment(services, actions::updateExp, bet, [=, &services] {
        // Passing true also overwrites the shown score, so experience added here is not presented
        // later as a gain.
        if (!doNotUpdateBalance) updateUserExp(services, true);
    });
}

void setPushNotificationID(Services& services, std::string_view id) {
    if (!id.empty()) services.gateway.call(actions::setPushNotificationID, {{"onesignal_id", id}});
}

void sendRefererAndAIID(Services& services, std::string_view referer, std::string_view adID) {
    if (adID.empty()) return;
    services.gateway.call(actions::setRefererAndAdID, {{"referer", referer}, {"adid", adID}})
        .effect(services.gateway, [&services](const Reply& reply) {
            if (!reply.succeeded()) return;
            services.settings.setSetting("adid_and_referer_received", 1);
            // The campaign is asked for only after the server has accepted the referer and the
            // advertising id.
            getUserCampaign(services);
        });
}

void getUserCampaign(Services& services) {
    // A stored campaign is final here: later calls send nothing.
    if (!services.settings.getText("ad_campaign").empty()) return;
    services.gateway.call(actions::getUserCampaign).listen(services.gateway, [&services](const Reply& reply) {
        applyCampaign(services, reply.json());
    });
}

void addMultipleUserNotifications(Services& services, std::span<const Reminder> reminders) {
    Json list = Json::array();
    for (const Reminder& reminder : reminders) {
        list.push(Json::object({{"pt", reminder.type}, {"t", reminder.delaySeconds}}));
    }
    // The reminders travel as JSON text in a single form field. One of type 2 due in an hour
    // becomes an object with "pt" 2 and "t" 3600.
    services.gateway.call(actions::addMultipleUserNotifications, {{"notification", list.dump()}});
}

void reportUser(Services& services, protocol::UserID uID, std::string_view message) {
    // An id of 0 stands for no user, so no report is sent.
    if (uID != 0) services.gateway.call(actions::reportUser, {{"id", uID}, {"message", message}});
}

void checkUserIPGeo(Services& services) {
    const HttpRequest request{.url = services.config.geoAddress,
                              .headers = GatewayClient::formHeaders(protocol::brambekAgent)};
    // Uses `send` with a full request because the address comes from the configuration and not
    // from the gateway's actions. A reply without a readable country changes nothing.
    services.gateway.send({request}).listen(services.gateway, [&services](const Reply& reply) {
        if (reply.json()["country"].asText() == "Russia") applyRussianAddress(services);
    });
}

void logBaseDomain(Services& services) {
    services.gateway.call(actions::logBaseDomain,
                          {{"id", services.player.userID}, {"name", services.session.baseDomain()}});
}

}  // namespace brambek
