/*
 * Asks whether the statistics should really be wiped, in a small window that slides in from below
 * and leaves upwards. Cancel and the back action just call leave, while OK goes through reset,
 * which clears the counters and then leaves with the caller's callback.
 */
#include "screens/account/reset_confirmation.h"

#include "base/strings.h"
#include "services/profile_api.h"
#include "shell/settings.h"
#include "toolkit/dialog.h"

namespace brambek::account {
namespace {

constexpr float slideDistance = 300;
constexpr Vec2 buttonsAt{108, 98};

/// A short title is set larger.
float titleSize(std::string_view title) {
    // Each two letters short of 30 add one point, rounded up. A title of 11 letters has 19 to
    // spare and gets 25 + 10 = 35; from 30 letters on it stays at 25.
    const int spareLetters = std::max(0, 30 - static_cast<int>(utf8Length(title)));
    return static_cast<float>(25 + (spareLetters + 1) / 2);
}

class ResetConfirmation : public Dialog {
public:
    ResetConfirmation(Game& game, Callback onReset)
        : Dialog(game, {.darkness = 0.5f}), window_(addView({0, slideDistance})) {
        // The size is worked out from the title without the question mark that the label adds.
        const std::string& title = translate("reset_stats");
        window_.addPicture({.image = "images/small-popup-486x335"});
        window_.addLabel({.key = "reset_stats",
                          .text = title + "?",
                          .at = {0, -92},
                          .size = titleSize(title),
                          .color = ink::gold,
                          .maxWidth = 400});
        window_.addRichText({.key = "back_to_menu_desc2", .at = {0, -5}, .width = 410, .size = 23});
        window_.addButton({.image = "images/login/btn-red", .label = "OK", .at = {-buttonsAt.x, buttonsAt.y}},
                          [this, onReset = std::move(onReset)] { reset(onReset); });
        window_.addButton({.image = "images/login/btn-amber", .label = "cancel", .at = buttonsAt}, [this] { leave(); });
        onBack([this] { leave(); });
        slideTo(0);
    }

private:
    void slideTo(float line) { window_.animate({.time = transitionSpeed, .y = line, .easing = Easing::outQuart}); }

    void reset(const Callback& onReset) {
        // The buttons are still there while the window slides away, so a second press of OK must
        // not send the reset again.
        if (isClosing()) return;
        for (const std::string_view counter : {"wins", "loses", "draws"}) game.settings.setSetting(counter, 0);
        resetUserStats(game);
        leave(onReset);
    }

    // The slide and the closing start together. The callback is handed to close so that it runs at
    // the end of the closing; cancelling passes an empty one.
    void leave(Callback then = {}) {
        slideTo(-slideDistance);
        close(std::move(then));
    }

    View& window_;
};

}  // namespace

void showResetConfirmation(Game& game, Callback onReset) {
    openDialog<ResetConfirmation>(game, std::move(onReset));
}

}  // namespace brambek::account
