/*
 * Spreads one JSON reply about the player over the session, the player object and the stored
 * settings. applyPlayerInfo is the way in: it sets the session's switches and passes the relay
 * addresses on, then does the account, the restrictions and the premium tier inside one settings
 * transaction. Most fields are optional, and one that is absent leaves the present value standing.
 */
#include "services/player_info.h"

#include "base/json.h"
#include "services/account_status.h"
#include "services/reply_reading.h"
#include "shell/levels.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace brambek {
namespace {

// With one name given, the setting is called the same as the field; with two, the reply's short
// name is translated, so "drmi" is saved as "deal_repeats_min".
struct StoredField {
    std::string_view field;
    std::string_view setting = field;
};

constexpr StoredField storedFields[] = {
    {"sessions_before_ads"},
    {"chat_disabled"},
    {"change_photo_disabled"},
    {"change_nick_disabled"},
    {"is_banned"},
    {"is_photo_uploaded"},
    {"drmi", "deal_repeats_min"},
    {"drma", "deal_repeats_max"},
    {"dpmi", "deal_position_min"},
    {"dpma", "deal_position_max"},
};

void applySwitches(Session& session, const Json& info) {
    // These two can only be switched on here: any other value leaves them as they were. last_ver,
    // when present, sets its flag either way.
    if (isOne(info["altp"])) session.altPayment = true;
    if (isOne(info["enable_gpgs"])) session.enableGPGS = true;
    if (isPresent(info["last_ver"])) session.gameLastVersion = isOne(info["last_ver"]);
    session.rateGameMinLimit = info["brambek_rate_game_min_limit"].asInt().value_or(session.rateGameMinLimit);
    session.rateGamePeriod = info["brambek_rate_game_period"].asInt().value_or(session.rateGamePeriod);
    session.noAdsPeriod = info["brambek_no_ads_period"].asInt().value_or(session.noAdsPeriod);
}

void applyAccount(Shell& shell, const Json& info) {
    Player& player = shell.player;
    Settings& settings = shell.settings;
    if (const std::string email = textOrEmpty(info["em"]); !email.empty()) {
        player.isAuthorized = true;
        player.authEmail = email;
        settings.setSetting("email_auth", email);
        // The account is tied to the userID the player has at this moment, so that must be set
        // before this runs.
        settings.setSettingSecured("email_auth_id", player.userID);
    }
    if (storeExperience(shell, info["global_score"])) settings.setSetting("currentPlayerScore", player.playerScore);
    for (const char* currency : {"balance", "crystals"}) {
        // Tests whether an amount was read, not whether it is above zero, so a balance of 0 is
        // saved too.
        if (const auto amount = readWhole(info[currency])) settings.setSettingSecured(currency, *amount);
    }
}

void applyRestrictions(Settings& settings, const Json& info) {
    for (const auto& [field, setting] : storedFields) {
        // An empty value is not written, so a stored restriction stays in force until the server
        // sends a new value for it.
        if (const std::string value = textOrEmpty(info[field]); !value.empty()) settings.setSetting(setting, value);
    }
    // A player who may not choose a name goes by the server's.
    const auto name = info["name"].asText();
    if (name && (isOne(info["change_nick_disabled"]) || isOne(info["is_banned"])))
        settings.setSetting("username", *name);
}

/// Never takes a tier away.
void applyPremium(Player& player, Settings& settings, const Json& info) {
    int tier = isOne(info["premium"]) ? premiumTier : noPremium;
    // A positive premium_type outweighs the premium flag and is capped at eliteTier. With the flag
    // alone the tier is premiumTier; with neither, nothing is changed.
    if (const int named = info["premium_type"].asInt().value_or(0); named > 0) tier = std::min(named, eliteTier);
    if (tier == noPremium) return;
    player.isPremium = true;
    player.premiumType = tier;
    settings.setSetting("ads_before_premium_promo_cycle", 0);
}

}  // namespace

void applyPlayerInfo(Shell& shell, const Json& info) {
    applySwitches(shell.session, info);
    announceRelayAddresses(shell, info);
    // The settings are written in one transaction so that the values of a reply are saved
    // together. The session's switches need no part in it, as they are not stored here.
    shell.settings.transaction([&] {
        applyAccount(shell, info);
        applyRestrictions(shell.settings, info);
        applyPremium(shell.player, shell.settings, info);
    });
}

}  // namespace brambek
