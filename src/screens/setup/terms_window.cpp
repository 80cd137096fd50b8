/*
 * Shows the request to accept the terms, with two buttons that open the documents and one that
 * accepts. The document buttons leave the window open, and no close button is added.
 */
#include "screens/setup/terms_window.h"

#include "screens/common/web_pages.h"
#include "shell/settings.h"
#include "toolkit/dialog.h"

namespace brambek::setup {
namespace {

class TermsWindow : public Dialog {
public:
    explicit TermsWindow(Game& game) : Dialog(game, {.shieldsFadeIn = true}) {
        addPicture({.image = "images/popup.png"});
        addRichText({.key = "before_start_you_should_accept_following_terms",
                     .at = {0, -150},
                     .width = 370,
                     .size = 27,
                     .font = PTSERIF,
                     .color = ink::gold,
                     .maxHeight = 105});
        addLink("privacy_policy", -44, openPrivacyPolicy);
        addLink("terms_of_use", 40, openTermsOfUse);
        addButton({.image = "images/daily-reward/get-btn", .label = "accept", .at = {0, 156}, .silent = true},
                  [this] { accept(); });
    }

private:
    // `open` is a reference to a function, so the handler that captures it stays valid after
    // `addLink` has returned.
    void addLink(std::string_view label, float y, void (&open)(Shell&)) {
        addButton(
            {.image = "images/btn", .label = label, .at = {0, y}, .fontSize = 22, .labelWidth = 226, .silent = true},
            [this, &open] { open(game); });
    }

    void accept() {
        // Stored before closing, so that code reacting to the close already finds the terms
        // accepted.
        game.settings.setSetting("terms_accepted", 1);
        close();
    }
};

}  // namespace

Dialog& showAcceptToTerms(Game& game) {
    return openDialog<TermsWindow>(game);
}

}  // namespace brambek::setup
