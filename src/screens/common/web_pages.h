/// The game's pages on the web, which open in the player's browser.
#pragma once

namespace brambek {

struct Shell;

void openPrivacyPolicy(Shell& shell);
void openTermsOfUse(Shell& shell);
void openCommunityPage(Shell& shell);

}  // namespace brambek
