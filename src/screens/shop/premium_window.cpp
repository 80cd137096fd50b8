/*
 * Opens a dialog around `PremiumPanel` and frames its life with two events: one goes out before
 * the dialog is made, the other once the close button has closed it, after the caller's handler.
 */
#include "screens/shop/premium_window.h"

#include <algorithm>

#include "screens/common/lobby_events.h"
#include "screens/shop/premium_panel.h"
#include "shell/event_dispatcher.h"
#include "toolkit/dialog.h"

namespace brambek::shop {
namespace {

constexpr float fullSizeWidth = 1200;
constexpr float listHeight = 506;

class PremiumWindow : public Dialog {
public:
    PremiumWindow(Game& game, Callback handler) : Dialog(game) {
        // A stage 960 wide gives 960 / 1200 = 0.8; from 1200 up the window keeps its full size.
        setScale(std::min(game.stage.width() / fullSizeWidth, 1.f));
        addFrame({.image = "images/premium2/prem-popup-sliced", .size = {1240, 834}});
        addTitle("premium_benefits", {0, -331}, 800, 38);
        add<PremiumPanel>(game, listHeight, SubscriptionNote::underList).y = 31;
        addCloseButton({560, -342}, [this, &game, handler = std::move(handler)] {
            // The callback holds the game and its own copy of the handler, and nothing of the
            // window.
            close([&game, handler] {
                if (handler) handler();
                game.eventDispatcher.dispatch(FindGames{});
            });
        });
    }
};

}  // namespace

void showPremiumWindow(Game& game, Callback handler) {
    game.eventDispatcher.dispatch(DisconnectFromTheSecondChannel{});
    openDialog<PremiumWindow>(game, std::move(handler));
}

}  // namespace brambek::shop
