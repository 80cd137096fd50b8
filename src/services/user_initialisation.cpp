/*
 * Settles which user id the device plays under and loads that player's record, moving to the next
 * base address when a reply is of no use. initGetUserData() asks for a new id when there is none,
 * and otherwise has the present one checked; both ways lead to askPlayerInfo() and then
 * onPlayerInfo(), which ends in succeed(). Failed steps go to tryNextAddress(), which starts over
 * until its tries run out. The requests depend on the id in `player`, so it has to be adopted
 * before they are made.
 */
#include "services/user_initialisation.h"

#include "base/strings.h"
#include "engine/stage.h"
#include "platform/device.h"
#include "protocol/actions/startup.h"
#include "services/gateway.h"
#include "services/player_info.h"
#include "services/server_api.h"
#include "services/services.h"
#include "shell/account_events.h"
#include "shell/config.h"
#include "shell/constants.h"
#include "shell/device_identity.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/translation.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

constexpr int regionalSwitchDelay = 100;
constexpr int referrerDelay = 5000;
constexpr int campaignDelay = 20000;
constexpr int remindersDelay = 5000;

constexpr int day = 86400;
constexpr Reminder reminders[] = {{1, day}, {1, 2 * day}, {2, 7 * day}};

/// A 404 is some other server's page. Any other status may come with a real answer.
bool isAnswer(const Reply& reply) {
    return !reply.isError && reply.status != 404;
}

/// -1 when the reply is no whole number.
std::int64_t numberIn(const Reply& reply) {
    // A failed request and a negative number from the server look alike to the callers, and both
    // take them as a failure.
    return isAnswer(reply) ? reply.integer().value_or(-1) : -1;
}

}  // namespace

void UserInitialisation::initGetUserData(bool clearCounter) {
    if (clearCounter) baseDomainChangeTries_ = 0;
    services_.session.isUserIniting = true;
    // Lets go of the requests of the exchange before, so that a late reply cannot interfere with
    // this one.
    exchange_.reset();

    if (services_.player.userID == 0) {
        const std::string name = generateBasicPlayerName(services_.platform.device.facts());
        services_.gateway.call(actions::getNewID, {{"playerName", name}}).listen(exchange_, [this](const Reply& reply) {
            onNewID(reply);
        });
    } else {
        services_.gateway.call(actions::checkUser).listen(exchange_, [this](const Reply& reply) {
            onUserChecked(reply);
        });
    }
}

void UserInitialisation::onNewID(const Reply& reply) {
    const std::int64_t id = numberIn(reply);
    if (id <= 0) return tryNextAddress();

    services_.player.playerName = generateBasicPlayerName(services_.platform.device.facts());
    services_.settings.transaction([&] {
        adoptUserID(id);
        services_.settings.setSetting("username", services_.player.playerName);
    });
    askPlayerInfo(actions::getInfoAboutPlayer, services_.translation.country_lang, true);
}

void UserInitialisation::onUserChecked(const Reply& reply) {
    constexpr std::int64_t unknown = 0;
    constexpr std::int64_t confirmed = 1;
    const std::int64_t answer = numberIn(reply);
    const std::string country = services_.settings.getText("selected_country");

    if (answer < 0) {
        tryNextAddress();
    } else if (answer == unknown) {
        // With the id at 0, the restart takes the other branch and asks for a new one.
        adoptUserID(0);
        initGetUserData();
    } else if (answer == confirmed) {
        askPlayerInfo(actions::getInfoAboutConfirmedPlayer, country, true);
    } else {
        // Any other number is itself the id to play under: an answer of 5012 replaces the present
        // id. Success is announced before the record is asked for, and onPlayerInfo() calls
        // succeed() again once a usable record has come.
        adoptUserID(answer);
        succeed();
        askPlayerInfo(actions::getInfoAboutPlayer, country, false);
    }
}

void UserInitialisation::adoptUserID(protocol::UserID id) {
    services_.settings.setSetting("user_id", id);
    services_.player.userID = id;
}

void UserInitialisation::askPlayerInfo(const protocol::Action& action, std::string_view country, bool withAppVersion) {
    protocol::Values values{{"country", country}, {"system", services_.config.isAndroid() ? 2 : 1}};
    if (withAppVersion) values.emplace_back("gcid", appVersion);

    const auto onReply = [this, asked = services_.player.userID](const Reply& reply) {
        // After a login in the meantime, this record would give the new account the old one's balances.
        if (services_.player.userID != asked) return initGetUserData();
        onPlayerInfo(reply);
    };
    services_.gateway.call(action, values).listen(exchange_, onReply);
}

void UserInitialisation::onPlayerInfo(const Reply& reply) {
    // Comes before the reply is judged, so the token is passed on even when the record is of no
    // use.
    updatePushToken();
    const Json info = reply.json();
    if (!isAnswer(reply) || !info.isObject()) return tryNextAddress();

    if (info["pro"].asInt() == 1) preferRegionalAddress();
    // The exchange has to end even when the record cannot be stored.
    services_.stage.errors.guard([&] { applyPlayerInfo(services_, info); });
    succeed();
}

/// The switch takes two signs: the server's wish, and a geolocation in Russia. Whichever comes second makes it.
void UserInitialisation::preferRegionalAddress() {
    Session& session = services_.session;
    // The flag is set even when the checks below stop the switch, and a later record that repeats
    // the wish returns here.
    if (std::exchange(session.forceRuProxy, true)) return;
    if (!session.ruIP || session.baseDomainIndex >= Session::baseDomainIndexRu) return;
    session.baseDomainIndex = Session::baseDomainIndexRu;
    // Deferred, so that the running exchange reaches succeed() first; then a new one starts at the
    // regional address with its tries counted from 0.
    services_.stage.timers.after(*this, regionalSwitchDelay, [this] { initGetUserData(true); });
}

void UserInitialisation::succeed() {
    // Both flags change before the event goes out, so that its listeners find the session up to
    // date.
    services_.session.userInited = true;
    services_.session.isUserIniting = false;
    services_.eventDispatcher.dispatch(CheckConnectionResult{true});
    logBaseDomain(services_);
}

void UserInitialisation::tryNextAddress() {
    if (incrementBaseDomain()) initGetUserData();
}

bool UserInitialisation::incrementBaseDomain() {
    Session& session = services_.session;
    const int count = static_cast<int>(session.baseDomains.size());
    // Indices run from 1 to `count` and wrap: with 3 addresses, 2 becomes 3 and 3 becomes 1. The
    // list must not be empty, since its size is the divisor.
    session.baseDomainIndex = session.baseDomainIndex % count + 1;
    services_.settings.setSetting("base_domain_index", session.baseDomainIndex);
    // Counting from 0 with 3 addresses, the first three failures bring another attempt and the
    // fourth gives up, so the address it began with is tried twice. A success does not set the
    // counter back; initGetUserData(true) does.
    if (++baseDomainChangeTries_ <= count) return true;

    session.isUserIniting = false;
    services_.eventDispatcher.dispatch(CheckConnectionResult{false});
    return false;
}

void UserInitialisation::updatePushToken() {
    constexpr std::size_t shortestToken = 10;
    if (!services_.config.isAndroid()) return;
    const auto token = services_.platform.device.pushToken();
    if (!token || token->size() < shortestToken) return;
    services_.settings.setSetting("pushID", *token);
    setPushNotificationID(services_, *token);
}

void UserInitialisation::sendRefererAndAID() {
    if (services_.settings.getNumber("adid_and_referer_received", 1) != 0 || services_.player.userID == 0) return;
    const DeviceFacts& facts = services_.platform.device.facts();
    // An empty id counts like a missing one, and past this line `advertisingId` can be
    // dereferenced.
    if (facts.advertisingId.value_or("").empty()) return;

    const std::string referrer = services_.config.isAndroid() ? facts.installReferrer.value_or("") : "";
    sendRefererAndAIID(services_, replaceAll(referrer, "\n", "\r\n"), *facts.advertisingId);
}

void UserInitialisation::scheduleReports() {
    Timers& timers = services_.stage.timers;
    // sendRefererAndAID() checks its conditions when the timer fires, so a user id that arrives in
    // the meantime still counts.
    timers.after(*this, referrerDelay, [this] { sendRefererAndAID(); });
    timers.after(*this, campaignDelay, [this] { getUserCampaign(services_); });
    timers.after(*this, remindersDelay, [this] { addMultipleUserNotifications(services_, reminders); });
}

}  // namespace brambek
