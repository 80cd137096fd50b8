/*
 * Runs a waiting room from its opening to its end. Each new list of players goes through
 * setPlayers, which starts the countdown once the room is full; count then ticks down to
 * countdownEnded. The ways out here all pass through finish, which ends the subscriptions and
 * gives the lobby channel back to the list. quitTable also drops the table's channel, while start
 * leaves it connected for the match.
 */
#include "screens/lobby/room.h"

#include <algorithm>

#include "engine/stage.h"
#include "screens/lobby/lobby_channel.h"
#include "services/chat.h"
#include "services/lobby_api.h"
#include "services/online.h"
#include "services/services.h"
#include "services/user_social.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"

namespace brambek::lobby {
namespace {

constexpr double countdownStepMs = 1000;

int firstFreeSlot(const Players& players) {
    // Entries still without a slot match no number. With 1 and 3 taken the result is 2.
    int slot = 1;
    while (std::ranges::count(players, std::optional(slot), &protocol::PlayerEntry::slot) > 0) ++slot;
    return slot;
}

}  // namespace

Room::Room(Services& services, LobbyChannel& lobby) : services_(services), lobby_(lobby) {
    lobby.searchingPlayers = true;
    services.eventDispatcher.on<PlayerExitedFromTable>(whileOpen_, [this] { stopCountdown(); });
    // The table's channel gives up after a long outage, but nobody else in the room can tell that this player has
    // gone: the host would count them, and start without them. So while the room is open the attempts go on.
    services.eventDispatcher.on<UserDisconnected>(whileOpen_, [this] {
        if (services_.online.currentChannel().empty()) services_.online.reConnectToTheChannel();
    });
}

protocol::PlayerEntry Room::ownEntry() const {
    const Player& player = services_.player;
    // The slot is left unset, and setPlayers gives one to each entry that lacks it.
    return {.uID = player.userID,
            .nick = player.playerName,
            .premium = player.isPremium,
            .premiumType = player.premiumType,
            .level = player.globalRank,
            .color = player.userColor};
}

bool Room::subscribe() {
    services_.userSocial.setAtOnlineTable(true);
    return services_.online.initHub() &&
           services_.online.connectToTheChannel(protocol::tableChannel(tableID_), whileOpen_,
                                                std::bind_front(&Room::onlineListener, this));
}

void Room::onlineListener(const protocol::Envelope& message) {
    if (message.action != protocol::MessageID::chatmessage) return hear(message);
    services_.eventDispatcher.dispatch(readChatMessage(message.value));
}

void Room::say(std::string_view text, std::int64_t time) {
    const Player& player = services_.player;
    services_.online.publish(protocol::MessageID::chatmessage, chatMessageValue(player, player.globalRank, text, time));
}

void Room::setPlayers(Players players) {
    for (auto& player : players) {
        // Slots given earlier in this loop count as taken: unset, 1, unset becomes 2, 1, 3.
        if (!player.slot) player.slot = firstFreeSlot(players);
    }
    players_ = std::move(players);
    playersChanged.emit();
    // A list that arrives during the countdown does not start it again.
    if (isFull() && !isCounting_) count(countdownFrom);
}

void Room::count(int value) {
    isCounting_ = value > 0;
    counted.emit(value);
    // Counting from 3 emits 3, 2, 1 and 0 a second apart, and countdownEnded follows the 0 at
    // once.
    if (!isCounting_) return countdownEnded();
    services_.stage.timers.after(countdown_, countdownStepMs, [this, value] { count(value - 1); });
}

void Room::stopCountdown() {
    countdown_.reset();
    // Listeners get a 0 only if a countdown was running, and countdownEnded is not called.
    if (std::exchange(isCounting_, false)) counted.emit(0);
}

void Room::finish() {
    isOver_ = true;
    lobby_.searchingPlayers = false;
    whileOpen_.reset();
    stopCountdown();
}

void Room::quitTable() {
    finish();
    // Forgotten too, or the next resume would come back to it.
    services_.online.disconnectFromTheChannel(true);
    // By now finish has removed the room's own handler for this event.
    services_.eventDispatcher.dispatch(PlayerExitedFromTable{});
}

void Room::leave() {
    if (isOver_) return;
    // The goodbye has to go out first, as quitTable disconnects from the channel.
    sayGoodbye();
    quitTable();
}

void Room::dismiss(Dismissal reason) {
    quitTable();
    dismissed.emit(reason);
}

void Room::start(const OnlineTableParams& match) {
    finish();
    starting.emit(match);
}

void Room::returnTo(const ActiveGame& table) {
    // A running match is rejoined through its channel, while a table that is not running closes
    // this room with atAnotherTable.
    if (table.isRunning) return start({.restoreMe = true, .channel = table.id});
    dismiss(Dismissal::atAnotherTable);
}

}  // namespace brambek::lobby
