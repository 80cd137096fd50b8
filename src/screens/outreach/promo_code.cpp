/*
 * Adds a button for promo codes and opens the coupon on which one is typed. The button starts
 * hidden and is revealed by the answer to `checkAvailability`. The coupon draws on a single view,
 * `face_`: first the entry field, then, once `checkCode` has answered, the verdict in its place.
 * There is no way back from the verdict to the entry, so another try needs a new coupon.
 */
#include "screens/outreach/promo_code.h"

#include <fmt/core.h>

#include "base/strings.h"
#include "services/redeem_api.h"
#include "shell/device_texts.h"
#include "toolkit/dialog.h"
#include "toolkit/rich_text.h"
#include "toolkit/text_entry.h"

namespace brambek::outreach {
namespace {

constexpr std::size_t codeLength = 5;
/// The middle of the coupon beside its stub.
constexpr float faceX = 92;

std::string art(std::string_view name) {
    return fmt::format("modules/redeem-codes/{}", name);
}

class Coupon : public Dialog {
public:
    explicit Coupon(Game& game)
        : Dialog(game, {.fadeTime = 300, .shieldsFadeIn = true}), texts_(game, "promo"), face_(addView()) {
        showEntry();
        addCloseButton({.image = art("close-btn"), .at = {366, -196}}, {});
    }

private:
    void showEntry() {
        face_.addPicture({.image = art("coupon-bg1")});
        face_.addLabel({.key = "enter_promocode",
                        .text = texts_["enter_promocode"],
                        .at = {faceX, -132},
                        .size = 36,
                        .color = ink::onParchment,
                        .maxWidth = 420,
                        .shadow = noShadow});

        // The handlers below hold the field by reference. That works because the field and the
        // redeem button are both children of `face_` and are removed together.
        TextEntry& code = face_.addTextEntry({.placeholderText = "XXXXX",
                                              .at = {faceX, -18},
                                              .size = {400, 150},
                                              .fontSize = 72,
                                              .color = ink::caption,
                                              .align = Align::center,
                                              .maxLength = codeLength});
        // Beginning to type clears the field, so an earlier attempt need not be deleted by hand.
        code.began.connect(code, [&code] { code.setText(""); });
        // Writes the text back in capitals after a change: "ab12c" becomes "AB12C".
        code.changed.connect(code, [&code] { code.setText(toUpper(code.text())); });

        face_.addButton({.image = art("redeem-btn"),
                         .label = "redeem",
                         .text = texts_["redeem"],
                         .at = {faceX, 116},
                         .fontSize = 30},
                        [this, &code] { redeem(code.text()); });
    }

    // One request at a time: a second would find the code used, and could be the first to answer.
    void redeem(const std::string& code) {
        // An empty field sends nothing. The length isn't tested, so a code of three letters is
        // sent too.
        if (code.empty() || check_) return;
        check_ = checkCode(game, code, *this, [this](bool redeemed) { showVerdict(redeemed); });
    }

    void showVerdict(bool redeemed) {
        const std::string_view key = redeemed ? "promocode_redeemed" : "wrong_promocode";
        // Takes away the field and the redeem button with the old coupon picture. The close button
        // belongs to the dialog, not to `face_`, and so remains.
        face_.removeChildren();
        face_.addPicture({.image = art(redeemed ? "coupon-bg2" : "coupon-bg3")});
        face_.addPicture({.image = art(redeemed ? "success-icon" : "unsuccess-icon"), .at = {faceX, -56}});
        face_.addRichText(
            {.key = key, .text = texts_[key], .at = {faceX, 92}, .width = 440, .size = 36, .maxHeight = 110});
    }

    // `texts_` and `face_` must be ready before the constructor's body runs, because `showEntry`
    // uses both.
    const DeviceTexts texts_;
    View& face_;
    Request check_;
};

}  // namespace

void redeemCodes::show(const Builder& into, Vec2 top) {
    constexpr Vec2 size{160, 164};
    Game& game = into.game;
    const std::string image = art(fmt::format("promocode-{}@2x.png", DeviceTexts(game, "promo").language));
    Button& button = into.addButton({.image = image, .at = top, .size = size}, [&game] { showPopup(game); });
    button.picture->setAnchor(anchor::top);
    // Hidden before the question is asked, so that even an immediate answer has the last word.
    button.isVisible = false;
    checkAvailability(game, button, [&button] { button.isVisible = true; });
}

void redeemCodes::showPopup(Game& game) {
    openDialog<Coupon>(game);
}

}  // namespace brambek::outreach
