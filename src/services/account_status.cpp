/*
 * Copies the fields of a server reply into the session, the settings and the player, and
 * dispatches events where other parts must hear of it. A status reply is applied in a fixed order:
 * relay addresses, counters, experience and restrictions come first and count even during
 * maintenance. If the server is online, premium and season follow, and then one of three things:
 * the return to a running table, a gift, or the daily reward check. `announceRelayAddresses` and
 * `storeExperience` can also be used on their own.
 */
#include "services/account_status.h"

#include "engine/stage.h"
#include "platform/clock.h"
#include "services/online_table_params.h"
#include "services/reply_reading.h"
#include "services/rewards_api.h"
#include "services/services.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/translation.h"

namespace brambek {
namespace {

// These names serve both as keys of the reply and as names of the settings, so changing one loses
// the value already stored under it.
constexpr std::string_view seasonRewardFields[] = {"s_r_p",   "s_r_s",  "s_r_c",  "s_r_cr",
                                                   "s_r_cid", "s_r_ct", "s_r_cs", "s_r_pr"};

// A missing or non-numeric field leaves the setting as it was. A stored restriction is therefore
// lifted by an explicit 0, not by silence.
void storeNumber(Shell& shell, std::string_view setting, const Json& field) {
    if (const auto number = field.asInt64()) shell.settings.setSetting(setting, *number);
}

// Three cases: without a readable "t" the known offer is kept, 0 ends it by clearing its time, and
// any other value replaces the whole pack. `timeLeft` counts from `startTime`: 3600 received at
// second 1000 runs out at 4600.
void applyStarterPack(Shell& shell, const Json& offer) {
    const auto timeLeft = readAmount(offer["t"]);
    if (!timeLeft) return;
    StarterPack& pack = shell.session.starterPack;
    if (*timeLeft == 0) return pack.timeLeft.reset();
    pack = {
        .timeLeft = timeLeft,
        .startTime = shell.platform.clock.unixSeconds(),
        .coins = amountOrZero(offer["c"]),
        .crystals = amountOrZero(offer["cr"]),
        .premium = offer["p"].asInt().value_or(0),
        .purchaseName = textOrEmpty(offer["pn"]),
        .purchaseID = offer["i"].asInt64(),
    };
}

// Unlike the settings, these counters fall back to 0 when their field is missing. The notification
// event goes out just when the field is present, the level reward event on each status reply.
void applyCounters(Shell& shell, const Json& status) {
    shell.session.playerNotifications = status["noti"].asInt().value_or(0);
    if (isPresent(status["noti"])) shell.eventDispatcher.dispatch(AddProfileNotification{});
    applyStarterPack(shell, status["sta"]);
    shell.session.levelRewards = status["levrew"].asInt().value_or(0);
    shell.eventDispatcher.dispatch(UpdateLevelRewards{});
}

void applyRestrictions(Shell& shell, const Json& status) {
    storeNumber(shell, "chat_disabled", status["chat"]);
    storeNumber(shell, "change_photo_disabled", status["photo"]);
    storeNumber(shell, "change_nick_disabled", status["nick"]);
    storeNumber(shell, "is_banned", status["ban"]);
    // A barred nickname is replaced by the translated word for a player, both in memory and in the
    // settings. Lifting the bar later does not bring the old name back here.
    if (isOne(status["nick"]) || isOne(status["ban"])) {
        shell.player.playerName = shell.translation["player"];
        shell.settings.setSetting("username", shell.player.playerName);
    }
}

/// The reply may name a tier, but never takes premium away.
void applyPremium(Player& player, const Json& status) {
    const int named = readPremiumType(status["prem_t"]);
    if (named == 0 && !isOne(status["prem"])) return;
    player.isPremium = true;
    // "prem" of 1 without a named tier gives `premiumTier`, and a named tier below that is raised
    // to it.
    player.premiumType = std::max(named, premiumTier);
}

void applySeason(Shell& shell, const Json& status) {
    storeNumber(shell, "current_season", status["season"]);
    // "s_r_s" decides whether the reply carries a season reward. Without it the stored reward
    // stays untouched; with it the fields are stored in one transaction.
    if (!status["s_r_s"].asInt64()) return;
    shell.settings.transaction([&] {
        for (const std::string_view field : seasonRewardFields) storeNumber(shell, field, status[field]);
    });
}

}  // namespace

void applyStatusReply(Services& services, const Json& status) {
    announceRelayAddresses(services, status);
    applyCounters(services, status);
    storeExperience(services, status["exp"]);
    applyRestrictions(services, status);

    // A missing "online" counts as online, because an empty optional is not equal to 0.
    // Maintenance needs an explicit 0.
    services.session.serverIsOnline = status["online"].asInt() != 0;
    if (!services.session.serverIsOnline) {
        services.eventDispatcher.dispatch(ShowCustomPopup{services.translation["technical_maintenance"]});
        return;
    }

    applyPremium(services.player, status);
    applySeason(services, status);

    // Getting back to a running table comes first: a gift in the same reply is not announced then,
    // nor is the daily reward checked.
    if (const std::string table = textOrEmpty(status["bid"]); protocol::isTableID(table)) {
        services.stage.scenes.gotoScene(OnlineTableParams::scene,
                                        OnlineTableParams{.restoreMe = true, .channel = table});
    } else if (status["gift"].isObject()) {
        services.eventDispatcher.dispatch(GiftReceived{readPresent(status["gift"])});
    } else {
        checkDailyReward(services);
    }
}

// Goes through the reply twice, first for hosts and then for proxies, each time the lobby before
// the table. An empty host is skipped, and a proxy needs both a name and a port from 1 to
// `highestPort`.
void announceRelayAddresses(Shell& shell, const Json& reply) {
    for (const bool isLobby : {true, false}) {
        const std::string host = textOrEmpty(reply[isLobby ? "node" : "node_t"]);
        if (!host.empty()) shell.eventDispatcher.dispatch(UpdateNodeAddress{host, isLobby});
    }
    for (const bool isLobby : {true, false}) {
        const std::string proxy = textOrEmpty(reply[isLobby ? "node_pro" : "node_t_pro"]);
        const auto port = reply[isLobby ? "node_por" : "node_t_por"].asInt(1, protocol::highestPort);
        if (!proxy.empty() && port) shell.eventDispatcher.dispatch(UpdateNodeProxy{proxy, *port, isLobby});
    }
}

bool storeExperience(Shell& shell, const Json& score) {
    const auto whole = readWhole(score);
    // Negative numbers are refused like unreadable ones, but 0 is accepted: `forgetAccount` relies
    // on that to reset the score and the level.
    if (!whole || *whole < 0) return false;
    shell.player.playerScore = *whole;
    shell.player.globalRank = showLevel(*whole, true);
    shell.settings.setSetting("globalRank", shell.player.globalRank);
    shell.settings.setSetting("playerScore", shell.player.playerScore);
    return true;
}

// Missing texts become empty, so a partial object still gives a usable value.
Present readPresent(const Json& json) {
    return {textOrEmpty(json["i"]), textOrEmpty(json["f"]), isOne(json["p"]), textOrEmpty(json["pn"])};
}

}  // namespace brambek
