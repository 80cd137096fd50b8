/*
 * Moves the device to a named account. `switchAccount` changes the stored state in one
 * transaction: it clears the old account if the id differs, then writes the new name, id and
 * balance. After that it sends the requests for the new account and dispatches the events that
 * refresh the screens. The fetched player info arrives later and causes a second round of events.
 */
#include "services/account_switch.h"

#include "protocol/actions/startup.h"
#include "services/account_status.h"
#include "services/gateway.h"
#include "services/player_info.h"
#include "services/reply_reading.h"
#include "services/services.h"
#include "services/user_initialisation.h"
#include "services/visuals.h"
#include "shell/account_events.h"
#include "shell/config.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace brambek {
namespace {

// Flags that belong to one account. "adid_and_referer_received" is among them, so it no longer
// stands when `switchAccount` calls `sendRefererAndAID` for the new id.
constexpr std::string_view zeroedSettings[] = {"adid_and_referer_received", "currentPlayerScore",   "chat_disabled",
                                               "change_photo_disabled",     "change_nick_disabled", "is_banned"};

// The server's replies only ever add a tier or a restriction, so none of them would take these away.
void forgetAccount(Services& services) {
    Player& player = services.player;
    player.isPremium = false;
    player.premiumType = noPremium;
    player.userColor.clear();
    // Resets the level along with the score, in the player and in the settings.
    storeExperience(services, 0);

    Settings& settings = services.settings;
    settings.setSetting("custom_user_color", "");
    for (const std::string_view name : zeroedSettings) settings.setSetting(name, 0);
    for (const std::string_view currency : {"balance", "crystals"}) settings.setSettingSecured(currency, 0);

    // The ownership is emptied first, so that the two calls after it work on a collection without
    // the old account's cards.
    services.catalogue.replaceOwned({});
    services.catalogue.cleanNewCardsInCollection();
    services.catalogue.checkDeckIDs();

    Session& session = services.session;
    session.playerNotifications = 0;
    session.levelRewards = 0;
    session.starterPack = {};
    session.blacklistedPlayers.clear();
    session.blacklistInited = false;
}

// Must run after `switchAccount` has stored the new id: `whileSameAccount` is given the player as
// it stands here, to tie the reply to that account.
void fetchAccount(Services& services) {
    const protocol::Values device{{"country", services.settings.getText("selected_country")},
                                  {"system", services.config.isAndroid() ? 2 : 1}};
    const auto apply = [&services](const Reply& reply) {
        const Json info = reply.json();
        // A reply that is not an object changes nothing and dispatches nothing, which leaves the
        // cleared values in place.
        if (!info.isObject()) return;
        applyPlayerInfo(services, info);
        services.eventDispatcher.dispatch(UpdatePremium{});
        services.eventDispatcher.dispatch(UpdateBalance{});
    };
    services.gateway.call(protocol::actions::getInfoAboutPlayer, device)
        .listen(services.gateway, whileSameAccount(services.player, apply));
    services.visuals.getUserCards();
}

}  // namespace

void switchAccount(Services& services, const NamedAccount& account) {
    // Compared before the transaction, because the id is overwritten inside it and the answer is
    // needed again afterwards.
    const bool isAnother = account.id != services.player.userID;
    services.settings.transaction([&] {
        // Has to come before the lines below: it zeroes the balance, and would wipe out the one
        // that came with the account. When `account.balance` is absent, another account starts at
        // 0 until its info is fetched, while the same account keeps its stored balance.
        if (isAnother) forgetAccount(services);
        storePlayerName(services, account.name);
        services.player.userID = account.id;
        services.settings.setSetting("user_id", account.id);
        if (account.balance) services.settings.setSettingSecured("balance", *account.balance);
    });

    EventDispatcher& bus = services.eventDispatcher;
    if (isAnother) {
        services.userInit.sendRefererAndAID();
        services.userInit.updatePushToken();
        fetchAccount(services);
        // Announces the cleared premium and level rewards at once, without waiting for the reply
        // that `fetchAccount` asked for.
        bus.dispatch(UpdatePremium{});
        bus.dispatch(UpdateLevelRewards{});
    }
    bus.dispatch(UpdateUID{});
    bus.dispatch(UpdateBalance{});
}

// Writes the name to the player and to the settings together, so that the two agree.
void storePlayerName(Services& services, const std::string& name) {
    if (name.empty()) return;
    services.player.playerName = name;
    services.settings.setSetting("username", name);
}

}  // namespace brambek
