#include "screens/table/online/player_panels.h"

#include "base/strings.h"
#include "shell/levels.h"
#include "shell/settings.h"
#include "shell/translation.h"
#include "toolkit/colors.h"

namespace brambek::table {
namespace {

/// The left seat's nick runs down towards the user's own panel.
constexpr std::size_t longestLeftNick = 18;

}  // namespace

PlayerPanels::PlayerPanels(TableView& view)
    : view_(view), showTurnColorIndicator_(view.game.settings.isOn("turn_color_indicator")) {}

void PlayerPanels::showNicks(std::span<const protocol::PlayerEntry> players, protocol::Seating seating) {
    const protocol::PlayerEntry nobody{.nick = view_.game.translation.player1.at(0)};
    for (const Seat seat : allSeats) {
        const std::size_t index = number(seating.localToGlobalPlayer(seat)) - 1;
        safeRemove(indicators_[seat]);
        indicators_[seat] = view_.avatarLayer.add<SeatPanel>(
            view_, seat, specOf(index < players.size() ? players[index] : nobody, seat));
    }
}

SeatSpec PlayerPanels::specOf(const protocol::PlayerEntry& player, Seat seat) const {
    return {.nick = seat == Seat::two ? utf8Substring(player.nick, 0, longestLeftNick) : player.nick,
            .color = hexToColor(getUserNickColor(player.premiumType, player.color)),
            .glows = showTurnColorIndicator_,
            .avatar = AvatarSpec{.userID = player.uID,
                                 .premiumType = player.premiumType,
                                 .isClickable = true,
                                 .disableShining = true,
                                 .enableTimer = true}};
}

void PlayerPanels::light(Seat seat) {
    lightSeat(indicators_, seat);
    for (const Handle<SeatPanel>& panel : indicators_) {
        if (panel) panel->hideTimer();
    }
}

void PlayerPanels::updateTimer(Seat seat, float usedShare) {
    if (indicators_[seat]) indicators_[seat]->updateTimer(usedShare);
}

void PlayerPanels::markNoTrump(Seat seat, Suit trump) {
    if (indicators_[seat]) indicators_[seat]->showNoTrump(trump);
}

void PlayerPanels::clearMarks() {
    for (const Seat seat : allSeats) markNoTrump(seat, Suit::none);
}

}  // namespace brambek::table
