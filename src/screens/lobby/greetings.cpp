/*
 * Runs once the lobby is drawn and works through what is due: rewards first, then perhaps the
 * review prompt, then fresh account data, the premium offer and the setup prompts. The review
 * prompt ends the round early, so a player who gets it meets none of the later steps on that
 * entry.
 */
#include "screens/lobby/greetings.h"

#include "screens/outreach/rate_prompt.h"
#include "screens/rewards/lobby_notices.h"
#include "screens/setup/notification_prompt.h"
#include "screens/setup/terms_window.h"
#include "screens/shop/premium_window.h"
#include "screens/shop/starter_pack.h"
#include "services/ad_policy.h"
#include "services/chat.h"
#include "services/friends_api.h"
#include "services/server_api.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "toolkit/screen.h"

namespace brambek::lobby {
namespace {

/// How many interstitials come before the first offer, the second, and each later one.
constexpr int adsBeforeOffer[] = {3, 8, 10};

void offerPremiumAfterAds(Game& game) {
    constexpr int lastCycle = std::size(adsBeforeOffer) - 1;
    // The stored cycle is clamped because it serves as an index. In cycle 1, 7 ads bring nothing
    // and 8 bring the offer, which zeroes the count and moves on to cycle 2, where it stays.
    const int cycle = std::clamp(game.settings.getInt("ads_before_premium_promo_cycle"), 0, lastCycle);
    if (game.player.isPremium || game.settings.getInt("ads_before_premium_promo") < adsBeforeOffer[cycle]) return;

    game.settings.setSetting("ads_before_premium_promo", 0);
    if (cycle < lastCycle) game.settings.setSetting("ads_before_premium_promo_cycle", cycle + 1);
    if (game.session.starterPack.timeLeft) return shop::starterPack(game);
    shop::showPremiumWindow(game);
}

}  // namespace

void greetPlayer(Screen& scene) {
    Game& game = scene.game;
    rewards::showDueRewards(game, scene);
    // The flag is cleared even if no review can be left, so one redemption gives one chance.
    if (std::exchange(game.session.levelRewardsRedeemed, false) && canUserLeaveReview(game)) {
        return outreach::rateGameModule::show(game);
    }
    game.friendsAPI.checkAndSendPaidGift();
    getBalance(game);
    updateUserStatus(game);
    if (!game.session.blacklistInited) game.eventDispatcher.dispatch(GetIgnoredUsersForChat{});
    offerPremiumAfterAds(game);

    if (game.settings.getNumber("online_games") >= 1) setup::allowNotifications(game);
    if (!game.settings.isOn("terms_accepted")) setup::showAcceptToTerms(game);
}

}  // namespace brambek::lobby
