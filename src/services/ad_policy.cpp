/*
 * Decides when ads may be shown, pays for rewarded videos and tells whether the player may be
 * asked for a review. A video offer first stores its amounts and then, through `askForVideo`, its
 * kind; when the video ends, the listener reads both back from the settings to pay the reward. The
 * offer therefore lives in the settings between the two calls, and a new offer of the same kind
 * overwrites it. Ordinary ads take a separate path through `showBannerFunc`.
 */
#include "services/ad_policy.h"

#include "base/numbers.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "protocol/actions/account.h"
#include "services/payments.h"
#include "services/services.h"
#include "services/showtime.h"
#include "shell/analytics.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/event_dispatcher.h"
#include "shell/memory_warning_handler.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

constexpr int adViewMs = 5000;
constexpr std::int64_t secondsPerDay = 86'400;

constexpr std::string_view balanceForVideo = "balance_for_video";
constexpr std::string_view expForVideo = "exp_for_video";

// The amounts must be stored before this call, since the ad may report back from then on.
// `redeemtype` tells `payReward` which amounts to read, and setting "noVideoWindow" to 0 lets one
// failure be reported for this request.
void askForVideo(Services& services, std::string_view redeemtype) {
    services.settings.setSetting("redeemtype", redeemtype);
    services.settings.setSetting("noVideoWindow", 0);
    services.showtime.show(AdRequest::rewarded);
}

// Gives nothing when the text is no number, so callers can tell a missing amount from a stored 0.
std::optional<std::int64_t> amountOf(const Settings& settings, std::string_view name) {
    return parseInt64(settings.getText(name));
}

// The dialog shows the reward as soon as it hears of it, so it is granted as a purchase is: kept until the server
// has it. The coins are not fetched again afterwards, and the experience is.
void payBalance(Services& services) {
    Settings& settings = services.settings;
    services.analytics.logEvent("receivedFreeEnergyForVideo");
    if (const auto coins = amountOf(settings, "balance_change"))
        services.payments.grant(actions::updateBalance, *coins);
    if (const std::int64_t crystals = settings.getNumber("cr_change"); crystals != 0) {
        // Cleared before the grant, so the same crystals are not granted again if another video
        // end is reported.
        settings.setSetting("cr_change", 0);
        services.payments.grant(actions::updateCrystals, crystals);
    }
}

void payExp(Services& services) {
    Settings& settings = services.settings;
    if (const auto exp = amountOf(settings, "exp_change")) services.payments.grant(actions::updateExp, *exp);
    if (const std::int64_t coins = settings.getNumber("money_change"); coins != 0) {
        // Like the crystals in `payBalance`, the extra coins are cleared before they are granted.
        settings.setSetting("money_change", 0);
        services.payments.grant(actions::updateBalance, coins);
    }
}

void payReward(Services& services) {
    services.analytics.logEvent("FreePremiumActivated");
    const std::string redeemtype = services.settings.getText("redeemtype");
    if (redeemtype == balanceForVideo) {
        payBalance(services);
    } else if (redeemtype == expForVideo) {
        payExp(services);
    } else {
        // An unknown kind pays nothing, and returning here also holds back the success event.
        return;
    }
    services.eventDispatcher.dispatch(RewardedVideoSuccess{});
}

void reportFailure(Services& services) {
    // Goes on just when the setting reads as 0, which means a video was asked for and no failure
    // has been reported since. Text that is no number counts as not asked, because an empty
    // optional differs from 0. Setting it to 1 below silences further errors until the next
    // request.
    if (amountOf(services.settings, "noVideoWindow") != 0) return;
    services.settings.setSetting("noVideoWindow", 1);
    services.eventDispatcher.dispatch(RewardedVideoFailed{});
}

}  // namespace

// `forceShow` skips the first two tests, but not those for premium players and for beginners.
void showBannerFunc(Services& services, bool forceShow) {
    Session& session = services.session;
    Settings& settings = services.settings;
    // The skip is used up by the first unforced call, even if a later test would have stopped that
    // ad anyway. A forced call does not touch it, because `!forceShow` is tested first.
    if (!forceShow && std::exchange(session.skipNextAd, false)) return;
    if (!forceShow && !settings.isOn("session_game_played")) return;
    // With a `noAdsPeriod` of 10, totals from 0 to 9 show no ad and 10 is the first that may.
    if (services.player.isPremium || settings.getTotalGames() < session.noAdsPeriod) return;

    // From here on the ad counts as due: the next unforced one needs another game, and the promo
    // counter rises, even if the memory test below then stops the ad.
    settings.setSetting("session_game_played", 0);
    settings.incrementSetting("ads_before_premium_promo");
    if (services.memoryWarningHandler.shouldExitOnSuspend()) return;

    session.suspendedByAdView = true;
    services.bugsnag.leaveBreadcrumb("Try to show ad (regular)");
    services.showtime.show(forceShow ? AdRequest::forced : AdRequest::regular);
    // The flag falls after five seconds whatever becomes of the ad, so it cannot stay set when no
    // ad appears or no event comes back.
    services.stage.timers.after(services.showtime, adViewMs, [&session] { session.suspendedByAdView = false; });
}

bool canUserLeaveReview(const Services& services) {
    constexpr int mostAnswers = 2;
    constexpr int daysAfterPostponing = 3;
    constexpr int daysAfterDeclining = 7;
    constexpr int daysMoreAfterRetry = 3;

    const Settings& settings = services.settings;
    const std::int64_t retries = settings.getNumber("rated_retries");
    // Two retries end the asking for good, whatever "rated" says.
    if (retries >= mostAnswers) return false;

    const auto isOlderThan = [&](int days) {
        // After a first retry each wait is three days longer: a postponed request waits 3 days
        // (259,200 seconds) at first and 6 days (518,400) later, a declined one 7 and then 10.
        const std::int64_t wait = secondsPerDay * (days + (retries > 0 ? daysMoreAfterRetry : 0));
        return services.platform.clock.unixSeconds() - wait > settings.getNumber("rated_ostime");
    };
    // 0 allows the question at once, 1 stands for postponed and -1 for declined. Any other value
    // means it is not asked again.
    switch (settings.getInt("rated")) {
        case 0: return true;
        case 1: return isOlderThan(daysAfterPostponing);
        case -1: return isOlderThan(daysAfterDeclining);
        default: return false;
    }
}

void showVideoForBalance(Services& services, std::int64_t coins, std::int64_t crystals) {
    // Both amounts are written each time, even when one is 0, so nothing of an earlier offer is
    // left to be paid with this one.
    services.settings.setSetting("balance_change", coins);
    services.settings.setSetting("cr_change", crystals);
    askForVideo(services, balanceForVideo);
}

// No coins are stored as 0, or the video would pay those of an earlier offer that was not watched.
void showVideoForExp(Services& services, std::int64_t exp, std::optional<std::int64_t> coins) {
    services.settings.setSetting("exp_change", exp);
    services.settings.setSetting("money_change", coins.value_or(0));
    askForVideo(services, expForVideo);
}

// The stored reward stays after it is paid, so the end of an ordinary video must not count.
void fuse_listener_appwall(Services& services, const AdEvent& event) {
    if (event.type != AdType::rewardedVideo) return;
    if (event.phase == AdPhase::completed || event.phase == AdPhase::playbackEnded) payReward(services);
    // Each error is passed on; `reportFailure` decides by "noVideoWindow" whether the player was
    // waiting for a video.
    if (event.isError()) reportFailure(services);
}

}  // namespace brambek
