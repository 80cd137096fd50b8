/// A joiner's side of the handshake: it asks for a seat, and again when its link comes back while the table still
/// waits, and mirrors the host.

#include <algorithm>

#include "screens/lobby/room.h"
#include "services/lobby_api.h"
#include "services/online.h"
#include "services/services.h"
#include "services/user_social.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/session.h"

namespace brambek::lobby {
namespace {

using protocol::Envelope;
using protocol::MessageID;

class Joiner : public Room {
public:
    Joiner(Services& services, LobbyChannel& lobby, protocol::TableID tableID)
        : Room(services, lobby), isPrivate_(services.session.onlineSelectedGame.isPrivate()) {
        tableID_ = std::move(tableID);
    }

    void open() override {
        findPlayerActiveGame(services_, whileOpen_, [this](const ActiveGame& active) {
            if (!active.id.empty()) return returnTo(active);
            if (subscribe()) askForSeat();
        });
        services_.eventDispatcher.on<UserReconnected>(whileOpen_, [this] { catchUp(); });
    }

private:
    void askForSeat() { services_.online.publish(MessageID::take_me_in, protocol::toJson(ownEntry())); }

    /// While the link was down the host may have given the seat up, not having heard from this player: then it is
    /// asked for again. Or the host closed the room, and nobody is left on the channel to say so; or started the match,
    /// and the others wait for this player there. Only a table that waits is listed, so one that is not has ended or
    /// begun, and the server tells whether this player is in the match. One that began without it cannot be told from
    /// one that was closed, and is taken for closed. A list that cannot be read tells neither.
    void catchUp() {
        const protocol::LobbyFilter everyTable{.betMax = protocol::highestBet, .isPrivate = isPrivate_};
        getLobby(services_, everyTable, whileOpen_, [this](const std::optional<TableRecords>& tables) {
            if (tables && std::ranges::count(*tables, tableID_, &protocol::TableRecord::id) > 0) return askForSeat();
            findPlayerActiveGame(services_, whileOpen_, [this, isGone = tables.has_value()](const ActiveGame& active) {
                if (active.isRunning && active.id == tableID_) return returnTo(active);
                if (isGone) return dismiss(Dismissal::hostClosed);
                askForSeat();
            });
        });
    }

    void hear(const Envelope& message) override {
        if (host_ && message.ownerID != *host_) return;
        switch (message.action) {
            case MessageID::list_of_players: return takeList(message);
            case MessageID::game_closed: return dismiss(Dismissal::hostClosed);
            case MessageID::you_are_not_wanted_here: return takeRefusal(message.value);
            case MessageID::start_game: return takeStart(message.value);
            default: return;
        }
    }

    void takeList(const Envelope& message) {
        auto list = protocol::readPlayerEntries(message.value["players"]);
        if (!list) return;
        if (namesMe(*list)) host_ = message.ownerID;
        services_.onlineSecond.closeConnection();
        setPlayers(std::move(*list));
        if (!isFull()) services_.eventDispatcher.dispatch(PlayerExitedFromTable{});
    }

    /// The same account may be seated from another device, so a refusal names the one that asked.
    void takeRefusal(const Json& refusal) {
        if (protocol::readUserID(refusal["uID"]) != services_.player.userID) return;
        if (refusal["dID"].asText() != services_.online.ownerID) return;
        dismiss(refusal["bl"].asBool() == true ? Dismissal::blacklisted : Dismissal::notSeated);
    }

    void takeStart(const Json& value) {
        const auto seats = protocol::readPlayerEntries(value["playersList"]);
        if (!seats || seats->size() != protocol::playersPerTable) return;
        if (!namesMe(*seats)) return dismiss(Dismissal::notSeated);
        start({.gameID = tableID_, .playersList = *seats});
    }

    bool namesMe(const Players& list) const {
        return std::ranges::count(list, services_.player.userID, &protocol::PlayerEntry::uID) > 0;
    }

    void sayGoodbye() override {
        services_.online.publish(MessageID::i_am_outta, Json::object({{"uID", services_.player.userID}}));
    }

    /// The sender of the list that gave this player a seat. Until then there is no telling who the host is.
    std::optional<std::string> host_;
    /// Which of the lobby's lists has the table.
    const bool isPrivate_;
};

}  // namespace

std::unique_ptr<Room> joinRoom(Services& services, LobbyChannel& lobby, protocol::TableID tableID) {
    return std::make_unique<Joiner>(services, lobby, std::move(tableID));
}

}  // namespace brambek::lobby
