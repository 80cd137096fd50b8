/// The host's side of the handshake: it owns the list of players, and starts the match.

#include <algorithm>
#include <map>
#include <span>

#include "base/random.h"
#include "engine/stage.h"
#include "screens/lobby/lobby_channel.h"
#include "screens/lobby/room.h"
#include "services/lobby_api.h"
#include "services/online.h"
#include "services/services.h"
#include "services/user_social.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"

namespace brambek::lobby {
namespace {

using protocol::Envelope;
using protocol::MessageID;
using protocol::PlayerEntry;

constexpr double heartbeatMs = 20'000;
/// However many players enter the lobby, they get one answer in this time.
constexpr double tableInfoPauseMs = 5000;
/// Every guest pings the channel as often as the host does. One not heard for this long, while the host hears itself,
/// has lost the link (their own connection starts again after as long), and gives up the seat: the others would
/// otherwise start a match that waits for them.
constexpr double silentGuestMs = 3 * Online::table.pingPeriodMs;

class Host : public Room {
public:
    Host(Services& services, LobbyChannel& lobby, protocol::TableOptions options)
        : Room(services, lobby), options_(std::move(options)) {}

    void open() override {
        lobby_.announceOn(options_.isPrivate());
        creation_ = createOnlineGame(services_, options_, whileOpen_, std::bind_front(&Host::takeTable, this));
    }

private:
    void takeTable(const CreatedTable& table) {
        using enum CreatedTable::Outcome;
        // Also when the player has a table already: until that is settled they sit in this room.
        if (table.outcome != noUserID) services_.userSocial.setAtOnlineTable(true);
        if (table.outcome == created) return beginHosting(table.id);
        findPlayerActiveGame(services_, whileOpen_, [this](const ActiveGame& active) {
            if (!active.id.empty()) returnTo(active);
        });
    }

    void beginHosting(const protocol::TableID& id) {
        tableID_ = id;
        setPlayers({ownEntry()});
        services_.eventDispatcher.on<RequestTableInfo>(whileOpen_, [this] { scheduleTableInfo(); });
        if (!subscribe()) return;
        services_.onlineSecond.publish(MessageID::game_created);
        services_.stage.timers.every(whileOpen_, heartbeatMs, [this] { iAmOnline(services_, tableID_); });
        services_.stage.timers.every(whileOpen_, Online::table.pingPeriodMs, [this] { releaseSilentGuests(); });
        // The host's own outage silenced everybody; the guests are given their time again.
        services_.eventDispatcher.on<UserReconnected>(whileOpen_, [this] {
            for (auto& [uID, guest] : guests_) guest.heardAt = services_.stage.now();
        });
    }

    void hear(const Envelope& message) override {
        for (auto& [uID, guest] : guests_) {
            if (guest.sender == message.ownerID) guest.heardAt = services_.stage.now();
        }
        if (message.action == MessageID::take_me_in) considerRequest(message);
        if (message.action == MessageID::i_am_outta) releaseSeat(message);
    }

    void considerRequest(const Envelope& request) {
        auto entry = protocol::readPlayerEntry(request.value);
        if (!entry) return;
        const bool isSeated = std::ranges::count(players(), entry->uID, &PlayerEntry::uID) > 0;
        const bool isListed = std::ranges::count(services_.session.blacklistedPlayers, entry->uID) > 0;
        if (!isSeated && !isListed && !isFull()) return admit(std::move(*entry), request.ownerID);
        // A guest who is back from an outage asks again, and is told that the seat is still theirs.
        if (const auto guest = guests_.find(entry->uID);
            guest != guests_.end() && guest->second.sender == request.ownerID) {
            return publishList();
        }

        Json refusal = Json::object({{"uID", entry->uID}, {"dID", request.ownerID}});
        if (isListed && !isSeated) refusal.set("bl", true);
        services_.online.publish(MessageID::you_are_not_wanted_here, refusal);
    }

    void admit(PlayerEntry entry, const std::string& sender) {
        guests_[entry.uID] = {sender, services_.stage.now()};
        entry.slot.reset();
        Players list = players();
        list.push_back(entry);
        addOrRemoveUserToLobby(services_, entry.uID, static_cast<int>(list.size()), tableID_, SeatChange::joined);
        publishPlayers(std::move(list));
    }

    void releaseSeat(const Envelope& farewell) {
        const auto seat = guests_.find(protocol::readUserID(farewell.value["uID"]).value_or(0));
        if (seat != guests_.end() && seat->second.sender == farewell.ownerID) release(seat->first);
    }

    /// True when somebody had to go.
    bool releaseSilentGuests() {
        const auto echo = services_.online.lastEchoAt();
        std::vector<protocol::UserID> silent;
        for (const auto& [uID, guest] : guests_) {
            if (echo && *echo - guest.heardAt > silentGuestMs) silent.push_back(uID);
        }
        for (const protocol::UserID uID : silent) release(uID);
        return !silent.empty();
    }

    void release(protocol::UserID uID) {
        Players list = players();
        const auto leaver = std::ranges::find(list, uID, &PlayerEntry::uID);
        if (leaver == list.end()) return;
        const int position = static_cast<int>(leaver - list.begin()) + 1;
        addOrRemoveUserToLobby(services_, uID, position, tableID_, SeatChange::left);
        list.erase(leaver);
        guests_.erase(uID);
        publishPlayers(std::move(list));
        services_.eventDispatcher.dispatch(PlayerExitedFromTable{});
    }

    void publishPlayers(Players list) {
        setPlayers(std::move(list));
        publishList();
        services_.stage.timers.cancel(tableInfo_);
        publishTableInfo();
    }

    void publishList() {
        services_.online.publish(MessageID::list_of_players, Json::object({{"players", protocol::toJson(players())}}));
    }

    void scheduleTableInfo() {
        Stage& stage = services_.stage;
        if (!lastTableInfo_) lastTableInfo_ = stage.now();
        if (stage.timers.isRunning(tableInfo_)) return;
        const double wait = std::max(0.0, *lastTableInfo_ + tableInfoPauseMs - stage.now());
        tableInfo_ = stage.timers.after(whileOpen_, wait, [this] {
            lastTableInfo_ = services_.stage.now();
            publishTableInfo();
        });
    }

    void publishTableInfo() {
        services_.onlineSecond.publish(MessageID::players_at_table,
                                       Json::object({{"tID", tableID_}, {"q", players().size()}}));
    }

    void countdownEnded() override {
        if (releaseSilentGuests()) return;
        const Players seats = seatOrder();
        services_.online.publish(MessageID::start_game,
                                 Json::object({{"playersList", protocol::toJson(seats)}, {"battleID", tableID_}}));
        start({.gameID = tableID_, .host = true, .playersList = seats});
    }

    /// Slots 1 and 2 are one team, and partners sit opposite each other. The host always has the first seat.
    Players seatOrder() const {
        Players seats = players();
        std::ranges::sort(seats, {}, &PlayerEntry::slot);
        std::swap(seats[1], seats[2]);
        if (options_.randomSeating) services_.random.shuffle(std::span(seats).subspan(1));
        return seats;
    }

    void sayGoodbye() override {
        creation_.cancel();
        services_.online.publish(MessageID::game_closed);
        destroyOnlineGame(services_, tableID_);
        services_.onlineSecond.publish(MessageID::game_closed);
    }

    const protocol::TableOptions options_;
    Request creation_;
    struct Guest {
        /// Who took the seat, and alone may give it up.
        std::string sender;
        /// When anything was last heard from them.
        double heardAt = 0;
    };
    std::map<protocol::UserID, Guest> guests_;
    /// When the lobby was last answered; before that, when it first asked.
    std::optional<double> lastTableInfo_;
    TimerId tableInfo_{};
};

}  // namespace

std::unique_ptr<Room> hostRoom(Services& services, LobbyChannel& lobby, protocol::TableOptions options) {
    return std::make_unique<Host>(services, lobby, std::move(options));
}

}  // namespace brambek::lobby
