/*
 * Opens web pages through the platform's device, with addresses put together from the
 * configuration.
 */
#include "screens/common/web_pages.h"

#include "platform/device.h"
#include "shell/config.h"
#include "shell/shell.h"

namespace brambek {

void openPrivacyPolicy(Shell& shell) {
    // The path brings its own slash, so siteAddress is expected to end without one.
    shell.platform.device.openUrl(shell.config.siteAddress + "/privacy_policy.html");
}

void openTermsOfUse(Shell& shell) {
    shell.platform.device.openUrl(shell.config.siteAddress + "/terms_of_use.html");
}

void openCommunityPage(Shell& shell) {
    shell.platform.device.openUrl(shell.config.communityAddress);
}

void openReviewPage(Shell& shell) {
    const Config& config = shell.config;
    // Every platform other than Android gets the App Store page, opened at the form for writing a
    // review.
    shell.platform.device.openUrl(config.isAndroid()
                                      ? "https://play.google.com/store/apps/details?id=" + config.appGoogleIDShort
                                      : "https://apps.apple.com/app/id" + config.appAppleID + "?action=write-review");
}

}  // namespace brambek
