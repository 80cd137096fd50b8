/*
 * Shows one gift on its stage with a line saying whether it was sent or received. Both cases share
 * the layout; they differ in the title and in what OK does after closing the window.
 */
#include "screens/friends/gift_notice.h"

#include "screens/friends/gift_tile.h"
#include "screens/friends/presents_window.h"
#include "toolkit/dialog.h"

namespace brambek::friends {
namespace {

class GiftNotice : public Dialog {
public:
    GiftNotice(Game& game, GiftAction action, const Present& present) : Dialog(game, {.darkness = 0.5f}) {
        const bool isReceived = action == GiftAction::gift_received;
        const std::string_view title = isReceived ? "friends_youve_received_a_gift" : "friends_gift_sent";

        addPicture({.image = "images/friends/popup2.png"});
        addPicture({.image = "images/friends/gift-stage", .at = {0, -80}, .scale = 0.86f});
        addGiftTile(*this, present, {.at = {0, -88}, .size = 170, .showsBackgroundAtOnce = true});
        addRichText({.key = title,
                     .text = translate(title) + "!",
                     .at = {0, 56},
                     .width = 360,
                     .size = 30,
                     .color = ink::gold});
        Button& ok = addButton({.image = "images/friends/get-btn", .label = "OK", .at = {0, 152}, .once = true},
                               [this, &game, isReceived] {
                                   close();
                                   // Runs after close(), so the presents open once this window has
                                   // been told to go.
                                   if (isReceived) showUserPresents(game, game.player.userID);
                               });
        // Going back presses OK, so a received gift leads on to the presents that way too.
        onBack([&ok] { ok.press(); });
    }
};

}  // namespace

void giftSentReceived(Game& game, GiftAction action, const Present& present) {
    openDialog<GiftNotice>(game, action, present);
}

}  // namespace brambek::friends
