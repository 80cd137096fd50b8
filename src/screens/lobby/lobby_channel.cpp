/*
 * Keeps the second connection on the lobby channel that is wanted at the moment and turns what
 * arrives there into bus events. searchingPlayers decides who has the say: while it is set, browse
 * and the disconnect event leave the connection alone, and only requests for table numbers are
 * passed on.
 */
#include "screens/lobby/lobby_channel.h"

#include "engine/stage.h"
#include "protocol/player_entry.h"
#include "screens/common/lobby_events.h"
#include "services/online.h"
#include "services/services.h"
#include "shell/event_dispatcher.h"

namespace brambek::lobby {

using protocol::MessageID;

LobbyChannel::LobbyChannel(Services& services) : services_(services) {
    services.eventDispatcher.on<DisconnectFromTheSecondChannel>(*this, [this] {
        if (!searchingPlayers) services_.onlineSecond.closeConnection();
    });
}

void LobbyChannel::browse(bool isPrivate, double delay) {
    browsing_.reset();
    services_.stage.timers.after(browsing_, delay, [this, isPrivate] {
        // Checked when the timer fires, since a waiting room may have opened during the delay.
        if (searchingPlayers || !services_.onlineSecond.initHub()) return;
        subscribe(isPrivate);
        services_.onlineSecond.publish(MessageID::request_table_info);
    });
}

void LobbyChannel::announceOn(bool isPrivate) {
    Online& connection = services_.onlineSecond;
    if (connection.currentChannel() == protocol::lobbyChannel(isPrivate)) return;
    // If the first attempt fails, the hub is started and the attempt repeated once.
    if (!subscribe(isPrivate) && connection.initHub()) subscribe(isPrivate);
}

bool LobbyChannel::subscribe(bool isPrivate) {
    return services_.onlineSecond.connectToTheChannel(protocol::lobbyChannel(isPrivate), *this,
                                                      std::bind_front(&LobbyChannel::generalLobbyListener, this));
}

void LobbyChannel::generalLobbyListener(const protocol::Envelope& message) {
    EventDispatcher& bus = services_.eventDispatcher;
    // Comes before the check below, because a host in a waiting room still has to answer this.
    if (message.action == MessageID::request_table_info) bus.dispatch(RequestTableInfo{});
    if (searchingPlayers) return;

    if (message.action == MessageID::game_created || message.action == MessageID::game_closed) {
        bus.dispatch(FindGames{.noRefresh = true});
    } else if (message.action == MessageID::players_at_table) {
        const auto table = message.value["tID"].asText();
        const auto count = message.value["q"].asInt(0, protocol::playersPerTable);
        // A message without a usable table id or count is dropped.
        if (table && count) bus.dispatch(UpdateTable{*table, *count});
    }
}

}  // namespace brambek::lobby
