/*
 * Describes how an online table looks and behaves, from the device's settings and the stage's
 * layout, and supplies the function that builds a seat's panel from a player entry.
 */
#include "screens/table/online/manner.h"

#include "screens/table/view/seat_panel.h"
#include "shell/levels.h"
#include "shell/settings.h"
#include "toolkit/colors.h"

namespace brambek::table {
namespace {

// The glow setting is read each time a panel is added, whereas the hints are settled once, when
// the manner is made.
SeatPanel& addPanel(TableView& view, Seat seat, const protocol::PlayerEntry& player) {
    const SeatSpec spec{.nick = player.nick,
                        .color = hexToColor(getUserNickColor(player.premiumType, player.color)),
                        .glows = view.game.settings.isOn("turn_color_indicator"),
                        .avatar = AvatarSpec{.userID = player.uID,
                                             .premiumType = player.premiumType,
                                             .isClickable = true,
                                             .disableShining = true,
                                             .enableTimer = true}};
    return view.avatarLayer.add<SeatPanel>(view, seat, spec);
}

}  // namespace

// Fields not named here keep their defaults, so the hand is not free.
Manner onlineManner(const Game& game) {
    return {.showHints = game.settings.isOn("show_hints"),
            .countersAt = Layout(game.stage).countersPosition(),
            .addPanel = addPanel};
}

}  // namespace brambek::table
