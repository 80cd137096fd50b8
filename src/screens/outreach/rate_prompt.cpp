/*
 * Asks the player to rate the game and remembers the answer. Both buttons lead to `answer`, which
 * saves the choice, opens the review page if the player agreed, and then closes the window with
 * the caller's handler. So the caller goes on in the same way after a yes or a no.
 */
#include "screens/outreach/rate_prompt.h"

#include "platform/clock.h"
#include "screens/common/web_pages.h"
#include "shell/device_texts.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "toolkit/dialog.h"
#include "toolkit/rich_text.h"

namespace brambek::outreach {
namespace {

// These numbers are stored in the settings as "rated", so changing them would give answers already
// saved another meaning.
enum class Answer { declined = -1, agreed = 2 };

class RatePrompt : public Dialog {
public:
    RatePrompt(Game& game, Callback closeHandler)
        : Dialog(game, {.darkness = 0.7f, .fadeTime = 300}), closeHandler_(std::move(closeHandler)) {
        addPicture({.image = "modules/rategame/popup1"});
        addPicture({.image = "images/premium-masti", .at = {0, 66}, .scale = 0.8f});

        const DeviceTexts texts(game, "rate");
        View& content = addView();
        content.addRichText({.key = "deserve5stars",
                             .text = texts["deserve5stars"],
                             .at = {0, -34},
                             .width = 430,
                             .size = 40,
                             .font = PTSERIF,
                             .lineheight = 46,
                             .maxHeight = 150});
        addAnswer(content, "yes", texts["yes"], -134, Answer::agreed);
        addAnswer(content, "no", texts["no"], 134, Answer::declined);
        // The text and the buttons share one view, so they appear together: they start at 200 and
        // are complete at 400, after the window's own fade of 300.
        content.alpha = 0;
        content.animate({.time = 200, .delay = 200, .alpha = 1});
    }

private:
    // The key serves twice, as the button's label and in its picture's name: "yes" gives
    // "modules/rategame/btn-yes".
    void addAnswer(View& content, const std::string& key, std::string_view text, float x, Answer given) {
        content.addButton({.image = "modules/rategame/btn-" + key,
                           .label = key,
                           .text = text,
                           .at = {x, 156},
                           .fontSize = 36,
                           .font = PTSERIF,
                           .labelWidth = 180},
                          [this, given] { answer(given); });
    }

    void answer(Answer given) {
        // The buttons may still be touched while the window fades out. A second tap would raise
        // "rated_retries" again and could replace the first answer.
        if (isClosing()) return;
        // The answer, its time and the count belong together, so they are written as one
        // transaction. The count rises for a no as well as for a yes.
        game.settings.transaction([&] {
            game.settings.setSetting("rated", static_cast<int>(given));
            game.settings.setSetting("rated_ostime", game.platform.clock.unixSeconds());
            game.settings.incrementSetting("rated_retries");
        });
        if (given == Answer::agreed) {
            // Set before the review page opens, so it already holds when the player comes back.
            game.session.skipNextAd = true;
            openReviewPage(game);
        }
        close(closeHandler_);
    }

    Callback closeHandler_;
};

}  // namespace

void rateGameModule::show(Game& game, Callback closeHandler) {
    openDialog<RatePrompt>(game, std::move(closeHandler));
}

}  // namespace brambek::outreach
