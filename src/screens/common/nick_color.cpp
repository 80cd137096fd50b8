/*
 * Shows the player's name in their present colour above a colour picker, and recolours it as the
 * choice changes. The preview is driven by ChangeNickColor events, while the value that is kept is
 * read from the picker itself when the close button is tapped. It then goes to the server, the
 * local settings and the player object in one step.
 */
#include "screens/common/nick_color.h"

#include "services/profile_api.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "toolkit/color_picker.h"
#include "toolkit/dialog.h"
#include "toolkit/gold_text.h"

namespace brambek {
namespace {

class NickColorWindow : public Dialog {
public:
    NickColorWindow(Game& game, std::string_view playerName) : Dialog(game, {.darkness = 0.7f, .shieldsFadeIn = true}) {
        const std::string color = getUserNickColor(game.player.premiumType, game.player.userColor);
        addFrame({.image = "images/daily-reward/popup-sliced", .size = {646, 585}});
        GoldText& nickname = addGoldText({.text = playerName,
                                          .at = {0, -242},
                                          .size = 43,
                                          .hexColor = color,
                                          .maxWidth = 450,
                                          .premiumType = game.player.premiumType});
        // Subscribed before the picker exists, so a change dispatched while the picker is being
        // set up reaches the preview as well.
        game.eventDispatcher.on<ChangeNickColor>(
            *this, [&nickname](const ChangeNickColor& change) { nickname.setNewColor(change.value); });

        ColorPicker& picker = add<ColorPicker>(game);
        picker.moveTo({-262, -178});
        picker.setScale(1.75f);
        picker.setHueAndColorMarker(color);

        addCloseButton({.image = "images/netplay/close-btn",
                        .at = {305, -275},
                        .size = Vec2{57, 57},
                        .scale = 1.1f,
                        .silent = true},
                       [this, &picker] { keep(picker.lastSelectedColorHex()); });
    }

private:
    // There is no comparison with the old colour: closing without a new choice still sends and
    // stores what the picker reports. The player object is updated too, so that code reading
    // userColor later in the session sees the new colour.
    void keep(const std::string& hex) {
        setUserColor(game, hex);
        game.settings.setSetting("custom_user_color", hex);
        game.player.userColor = hex;
        close();
    }
};

}  // namespace

Dialog& changeNickColor(Game& game, std::string_view playerName) {
    return openDialog<NickColorWindow>(game, playerName);
}

}  // namespace brambek
