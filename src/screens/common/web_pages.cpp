#include "screens/common/web_pages.h"

#include "platform/device.h"
#include "shell/config.h"
#include "shell/shell.h"

namespace brambek {

void openPrivacyPolicy(Shell& shell) {
    shell.platform.device.openUrl(shell.config.siteAddress + "/privacy_policy.html");
}

void openTermsOfUse(Shell& shell) {
    shell.platform.device.openUrl(shell.config.siteAddress + "/terms_of_use.html");
}

void openCommunityPage(Shell& shell) {
    shell.platform.device.openUrl(shell.config.communityAddress);
}

}  // namespace brambek
