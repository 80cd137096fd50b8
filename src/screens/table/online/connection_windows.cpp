/*
 * Builds both notices from one dialog: a picture with a fixed heading and a rich text chosen by
 * key, which slides into place as it opens. The two functions differ only in what follows. One
 * just hands the dialog back, while the other also sets a timer on it that leads to the menu.
 */
#include "screens/table/online/connection_windows.h"

#include "shell/crash_breadcrumbs.h"
#include "toolkit/dialog.h"

namespace brambek::table {
namespace {

constexpr float panelY = -24;
constexpr float rise = 300;
constexpr int exitDelay = 5000;

class Warning : public Dialog {
public:
    Warning(Game& game, std::string_view key) : Dialog(game) {
        // Starts at y 276, which is -24 + 300, and the animation that ends the constructor brings
        // it to rest at -24.
        View& panel = addView({0, panelY + rise});
        panel.addPicture({.image = "images/small-popup-486x335", .size = Vec2{509, 356}});
        panel.addLabel({.key = "warning",
                        .at = {0, -110},
                        .size = 45,
                        .font = PTSERIF,
                        .color = Color::hex(0xCA924A),
                        .maxWidth = 430});
        panel.addRichText({.key = key,
                           .at = {0, 15},
                           .width = 450,
                           .size = 28,
                           .font = PTSERIF,
                           .color = Color::hex(0xE0D2C0),
                           .lineheight = 44,
                           .wordspacing = 6,
                           .maxHeight = 180,
                           .shadow = Text::Shadow{{1.5, 1.5}, Color::grey(0, 0.4f)}});
        panel.animate({.time = transitionSpeed, .y = panelY, .easing = Easing::outQuart});
    }
};

}  // namespace

Node& showReconnectWindow(Game& game) {
    return openDialog<Warning>(game, "trying_to_reconnect");
}

Node& customPopupWithExit(Game& game, std::string_view key) {
    Warning& popup = openDialog<Warning>(game, key);
    // The callback keeps a reference to the game and nothing of the dialog, so it does not depend
    // on the popup's contents.
    popup.after(exitDelay, [&game] {
        game.bugsnag.leaveBreadcrumb("Gamenetwork game does not exist. Leaving");
        game.stage.scenes.gotoScene("menu");
    });
    return popup;
}

}  // namespace brambek::table
