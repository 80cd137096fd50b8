/*
 * Builds a dialog that holds a panel with a title picture, the text and one button. Both the
 * button and the back key end in `Dialog::close`, which ignores further calls while the box fades
 * out, so the handler runs at most once.
 */
#include "toolkit/custom_popup.h"

#include "toolkit/dialog.h"

namespace brambek {
namespace {

class MessageBox : public Dialog {
public:
    MessageBox(Game& game, std::string_view text, Callback handler)
        : Dialog(game, {.darkness = 0.5f, .fadeTime = 100, .outlivesScene = true}) {
        // The parts are placed relative to this panel, so moving it shifts them all together.
        View& panel = addView({0, 11});
        panel.addPicture({.image = "images/exit-popup", .size = Vec2{532, 388}, .scale = 1.1193f});
        panel.addPicture({.image = "images/premium-masti", .at = {0, -146}, .size = Vec2{303, 64}, .scale = 0.6f});
        panel.addRichText({.text = text,
                           .at = {0, -42},
                           .width = 480,
                           .size = 34,
                           .font = PTSERIF,
                           .lineheight = 40,
                           .wordspacing = 5,
                           .maxHeight = 170,
                           .shadow = Text::Shadow{{2, 2}, dropShadow.color}});
        Button& ok = panel.addButton({.image = "images/about/btn-green",
                                      .label = "OK",
                                      .at = {0, 98},
                                      .size = Vec2{378, 138} * 0.8307f,
                                      .fontSize = 34,
                                      .font = PTSERIF},
                                     [this, handler = std::move(handler)] { close(handler); });
        // The back key presses the button instead of closing by itself, so both ways run the same
        // action. The reference stays good because the button belongs to this box.
        onBack([&ok] { ok.press(); });
    }
};

}  // namespace

void showCustomPopup(Game& game, std::string_view text, Callback handler) {
    openDialog<MessageBox>(game, text, std::move(handler));
}

}  // namespace brambek
