/*
 * Shows a dialog with a logo, three labelled buttons and a close button. `addEntry` gives the
 * three buttons their common look, while their actions are passed in by the constructor.
 * `showAbout` is the one way to open it.
 */
#include "screens/menu/about_window.h"

#include "screens/common/web_pages.h"
#include "screens/menu/logo.h"
#include "screens/menu/menu_window.h"
#include "services/payments.h"
#include "shell/translation.h"
#include "toolkit/custom_popup.h"

namespace brambek::menu {
namespace {

class AboutWindow : public Dialog {
public:
    explicit AboutWindow(Game& game) : Dialog(game, menuWindow) {
        blocker.fill = Color::hex(0x011419, 0.7f);
        addPicture({.image = "images/about/popup.png", .at = {1, 6}});
        addPicture({.image = logoImage(game), .at = {1, -218}, .size = Vec2{342, 121}});

        // The callbacks hold `game` and not the window, so the message about restored purchases
        // can still appear after the window has been closed.
        addEntry("images/about/btn-blue", "restore_purchases", -92, [&game] {
            game.payments.restoreGame([&game] { showCustomPopup(game, game.translation["purchases_restored"]); });
        });
        addEntry("images/about/btn-green", "privacy_policy", 39, [&game] { openPrivacyPolicy(game); });
        addEntry("images/about/btn-green", "terms_of_use", 167, [&game] { openTermsOfUse(game); });
        addPicture({.image = "images/premium-masti.png", .at = {1, 266}, .scale = 0.7f});

        addCloseButton({.image = "images/about/close-btn", .at = {230, -289}, .silent = true}, [this] {
            // The button is made silent, so the click is played by hand before the window closes.
            playClick();
            close();
        });
    }

private:
    // Long translations are held to a width of 280 and a height of 70, to stay within the button.
    void addEntry(std::string_view image, std::string_view label, float y, Callback action) {
        addButton({.image = image, .at = {1, y}, .silent = true}, std::move(action))
            .addRichText(
                {.key = label, .at = {0, -3}, .width = 280, .size = 27, .color = ink::caption, .maxHeight = 70});
    }
};

}  // namespace

void showAbout(Game& game) {
    openDialog<AboutWindow>(game);
}

}  // namespace brambek::menu
