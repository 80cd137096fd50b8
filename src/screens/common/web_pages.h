/// The game's pages on the web, which open in the player's browser.
#pragma once

namespace brambek {

struct Shell;

void openPrivacyPolicy(Shell& shell);
void openTermsOfUse(Shell& shell);
void openCommunityPage(Shell& shell);
/// Where the game is rated, in the platform's app store.
void openReviewPage(Shell& shell);

}  // namespace brambek
