/*
 * Brings the settings tables into a known state at start and copies the player's part of them into
 * memory. initDB adds what is missing, drops outdated choices, resets the values of the last run
 * and lets a logged-in account decide the user id. loadPlayer then only reads, so it has to run
 * after initDB to see those results. Stored choices otherwise survive, because a default is
 * written only where there is no value.
 */
#include "shell/setting_defaults.h"

#include <vector>

#include "base/numbers.h"
#include "shell/constants.h"
#include "shell/player.h"
#include "shell/settings.h"

namespace brambek {
namespace {

// One setting and its first value. A changed value here reaches only devices that have none stored
// yet; to alter stored ones, initDB needs a step of its own.
struct Default {
    // A view of a string literal, so it owns nothing and stays valid.
    std::string_view name;
    SettingValue value;
};

// The names are stored on players' devices, so the misspelt ones stay as they are.
std::vector<Default> defaults(const Settings& settings, std::string_view country) {
    // The whole list is built before initDB writes anything. "currentPlayerScore" therefore starts
    // from the "playerScore" that an earlier run stored, or from "0" on a new device.
    return {
        {"sound", 1},
        {"user_id", 0},
        {"username", ""},
        {"old_cards", 1},
        {"random_cards", 0},
        {"random_boards", 0},
        {"tell_stories", 1},
        {"bots_comments", 1},
        {"card_priority", "online"},
        {"single_player_card", 12},
        {"single_player_board", 1},
        {"card", defaultBack},
        {"board", defaultBoard},
        {"face", defaultFace},
        {"wins", 0},
        {"loses", 0},
        {"draws", 0},
        {"online_games", 0},
        {"game_state", 0},
        {"remove_by_click", 0},
        {"cards_amount", 0},
        {"permanent_trump", 2},
        {"permanent_trump_active", 0},
        {"points_go_to", 0},
        {"first_turn_card", 1},
        {"kocherga_can_capture_queen", 1},
        {"retake_type1", 1},
        {"retake_type2", 1},
        {"retake_type3", 1},
        {"retake_type4", 0},
        {"retake_type5", 0},
        {"deck_sort_type", 0},
        {"deck_sort_type_reset", 1},
        {"lucy_setting", 1},
        {"ai_difficulty", 3},
        {"deal_repeats_min", 1000},
        {"deal_repeats_max", 2000},
        {"deal_position_min", 1},
        {"deal_position_max", 20},
        {"show_hints", 1},
        {"old_animaton_and_card_layout", 0},
        {"turn_color_indicator", 1},
        {"doNotShowAnnounces", 0},
        {"noVideoWindow", 0},
        {"selected_country", country},
        {"globalRank", 1},
        {"playerScore", 0},
        {"currentPlayerScore", settings.getSetting("playerScore").value_or("0")},
        {"chat_disabled", 0},
        {"change_photo_disabled", 0},
        {"change_nick_disabled", 0},
        {"nick_color", "FFFFFF"},
        {"enable_chat", 1},
        {"onlineCreateGameBet", 500},
        {"onlineCreateGameCards", 32},
        {"onlineCreateGameFirstTurn", 2},
        {"onlineCreateGamePermanentTrump", 3},
        {"onlineCreateGamePermanentTrumpActive", 0},
        {"onlineCreateGamePointsToWin", 12},
        {"onlineCreateGameDisableChat", 0},
        {"onlineCreateGameEnableRetakes", 1},
        {"onlineCreateGameOldMode", 0},
        {"onlineCreateGameHideRemainingCards", 0},
        {"onlineCreateGameRandomSeating", 0},
        {"onlineCreateGameRetakeType1", 0},
        {"onlineCreateGameRetakeType2", 1},
        {"onlineCreateGameRetakeType3", 0},
        {"onlineCreateGameRetakeType4", 0},
        {"onlineCreateGameRetakeType5", 0},
        {"onlineCreateGameLucySetting", 1},
        {"onlineCreateGameHideScore", 0},
        {"onlineCreateGameDeckSortType", 0},
        {"onlineCreateGmaeDeckSortTypeReset", 1},
        {"onlineFilterBetMin", 500},
        {"onlineFilterBetMax", 200000},
        {"onlineFilterCard24", 1},
        {"onlineFilterCard32", 1},
        {"onlineFilterFirstTurnJack", 1},
        {"onlineFilterFirstTurnAce", 1},
        {"onlineFilterPermanentTrump", 0},
        {"onlineFilterPermanentTrumpActive", 0},
        {"onlineFilterGamePointsToWin", 12},
        {"oneSignalID", ""},
        {"adid_and_referer_received", 0},
        {"premium_card", 1},
        {"last_network_game_status", 0},
        {"active_game_channel", "no"},
        {"game_start_time", 0},
        {"palette_selected_x", 1},
        {"palette_selected_y", 1},
        {"custom_user_color", "f1e5d1"},
        {"ads_before_premium_promo", 0},
        {"ads_before_premium_promo_cycle", 0},
        {"allow_notifications_request", 0},
        {"rewarded_index", 1},
        {"rewarded_waiting_time", 0},
        {"rewarded_shown_total", 0},
        {"email_auth", ""},
        {"last_season", 0},
        {"current_season", 0},
        {"s_r_p", 0},
        {"s_r_s", 0},
        {"s_r_c", 0},
        {"s_r_cr", 0},
        {"s_r_cid", 0},
        {"s_r_ct", 2},
        {"s_r_cs", 3},
        {"s_r_pr", 0},
        {"base_domain_index", 1},
    };
}

/// The shuffle options once changed their meaning; a marker says that the old choice has been dropped.
void resetOnce(Settings& settings, std::string_view marker, std::string_view option) {
    // Without a marker, a stored choice of 2 becomes 0. Once the marker exists, a later choice of
    // 2 is left alone.
    if (!settings.getSetting(marker)) settings.setSetting(option, 0);
}

}  // namespace

// setSettingSecured opens a transaction of its own inside this one, so Settings::transaction has
// to allow nesting.
void initDB(Settings& settings, std::string_view country) {
    settings.transaction([&] {
        for (const auto& [name, value] : defaults(settings, country)) {
            // This must come before the marker's own default is written below, since the missing
            // marker is what triggers the reset. The other way round, the old choice would stay
            // for good.
            if (name == "deck_sort_type_reset") resetOnce(settings, name, "deck_sort_type");
            if (name == "onlineCreateGmaeDeckSortTypeReset") resetOnce(settings, name, "onlineCreateGameDeckSortType");
            // A row whose value is NULL counts as missing and is filled in. An empty string counts
            // as stored and is kept.
            if (!settings.getSetting(name)) settings.setSetting(name, value);
        }
        // Runs at every start, after the loop has filled in a missing value, so a stored 0 always
        // becomes 3. The comparison is numeric; text that is no number gives an empty optional,
        // which does not equal 0.0, and stays.
        if (parseNumber(settings.getText("onlineCreateGamePermanentTrump")) == 0.0) {
            settings.setSetting("onlineCreateGamePermanentTrump", 3);
        }
        // Written without asking whether a value exists, unlike the defaults above, so nothing of
        // the last run's network game or server choice carries over.
        settings.setSetting("last_network_game_status", 0);
        settings.setSetting("base_domain_index", 1);

        // Reading a secured setting stores its default.
        settings.getSettingSecured("balance");
        settings.getSettingSecured("crystals");
        // The account id comes from the table with hashes and takes precedence over the plain
        // "user_id". With an account of 5501, a "user_id" of 0 becomes 5501. An account of 0 means
        // no login and leaves "user_id" as it is.
        if (const auto account = settings.getNumberSecured("email_auth_id")) settings.setSetting("user_id", account);
    });
}

// Fills only the fields that the settings hold. The device id and the premium state keep whatever
// the player object already has.
void loadPlayer(Player& player, Settings& settings) {
    player.userID = settings.getNumber("user_id");
    player.playerName = settings.getText("username");
    player.playerScore = settings.getNumber("playerScore");
    // The fallback keeps the level at 1 when the stored text is no number.
    player.globalRank = settings.getInt("globalRank", 1);
    player.userColor = settings.getText("custom_user_color");
    // The login state hangs on the account id alone; the address in "email_auth" has no say in it.
    player.isAuthorized = settings.getNumberSecured("email_auth_id") != 0;
    player.authEmail = settings.getText("email_auth");
}

}  // namespace brambek
