/*
 * Offers two choices in a window over the table, to leave the match or to go on, and logs an event
 * for the opening and for each choice. Cancelling takes the window away, but leaving only calls
 * `onLeave`, so clearing the layer is up to the caller.
 */
#include "screens/table/local/game_menu.h"

#include "screens/table/view/windows.h"
#include "shell/analytics.h"
#include "toolkit/button.h"

namespace brambek::table {
namespace {

class GameMenu : public TableWindow {
public:
    GameMenu(Game& game, Callback onLeave, Callback onCancel) : TableWindow(game, 0.65f) {
        game.analytics.logEvent("clickShowMenu");
        addWindowFrame(Frame::tall);
        addTitle("menu", {0, -98}, 380, 36);
        // Two lines under a title, and the second would wrap at the size of the table's questions.
        addMessage("back_to_menu_desc", -18).setFontSize(26);
        addChoice("back_to_menu", -110, [&game, onLeave = std::move(onLeave)] {
            game.analytics.logEvent("clickBackToMenu");
            onLeave();
        });
        addChoice("cancel", 110, [this, &game, onCancel = std::move(onCancel)] {
            game.analytics.logEvent("closeShowMenu");
            remove();
            onCancel();
        });
    }

private:
    // Each button works once, so a double tap cannot run its callback or log its event twice.
    void addChoice(std::string_view label, float x, Callback action) {
        addButton({.image = "images/btn-def",
                   .label = label,
                   .at = {x, 91},
                   .size = Vec2{205, 73},
                   .fontSize = 28,
                   .font = PTSERIF,
                   .once = true},
                  std::move(action));
    }
};

}  // namespace

void showGameMenu(View& layer, Callback onLeave, Callback onCancel) {
    // The layer owns the window, so nothing is returned for the caller to keep.
    layer.add<GameMenu>(layer.game, std::move(onLeave), std::move(onCancel));
}

}  // namespace brambek::table
