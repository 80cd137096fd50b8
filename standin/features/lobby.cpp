/// The tables that wait for players: listing, creating and closing them, up to the host's word to start.

#include "protocol/actions/lobby.h"

#include <algorithm>

#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;
using protocol::MessageID;

Response getLobby(Core& core, const Call& call) {
    const protocol::LobbyFilter filter = protocol::readGetLobby(call.form);
    std::vector<protocol::TableRecord> records;
    for (const Table& table : core.tables.all(TableStage::waiting)) {
        const auto host = core.accounts.find(table.host);
        // A table whose host has no account any more is left out, since the record is built from
        // the host's details.
        if (!host || !filter.admits(table.options)) continue;
        records.push_back({table.id, host->premiumType > 0, host->premiumType, host->experience, host->name,
                           host->color, table.options});
    }
    // Moves the tables of premium hosts to the front and keeps the order within both groups. If
    // only the second and fourth of four hosts have premium, the list becomes 2, 4, 1, 3.
    std::ranges::stable_partition(records, &protocol::TableRecord::premium);

    Json list = Json::array();
    for (const auto& record : records) list.push(toJson(record));
    return jsonReply(Json::object({{"lobby", list}}));
}

Response createGame(Core& core, const Call& call) {
    const auto options = protocol::readCreateGame(call.form);
    if (!options || options->bet < protocol::lowestBet) return badRequest();
    // A player can have one active table at a time. The answer 0 takes the place of a table's id,
    // and it comes before the coins are looked at.
    if (core.tables.activeTableOf(call.user.id)) return numberReply(0);
    // The bet is only compared with the balance here; this function takes no coins.
    if (call.user.coins < options->bet) return refused();
    return textReply(core.tables.open(call.user.id, *options).id);
}

/// The table that the call names, if it is the caller's own.
std::optional<Table> ownTable(Core& core, const Call& call) {
    // The search starts from the caller and not from the id in the call, so naming someone else's
    // table gives nothing.
    const auto table = core.tables.activeTableOf(call.user.id);
    return table && table->id == call.text("id") ? table : std::nullopt;
}

Response destroyGame(Core& core, const Call& call) {
    const auto table = ownTable(core, call);
    // The word over the relay often comes first, so a table that has gone already is no error.
    if (!table) return core.tables.find(call.text("id")) ? forbidden() : done();
    // A waiting table can be closed at once. At any later stage the table is left as it is, and
    // the listeners to `destroyRequested` get the request together with the player who made it.
    if (table->stage == TableStage::waiting) {
        core.tables.close(table->id);
    } else {
        core.tables.destroyRequested.emit(*table, call.user.id);
    }
    return done();
}

Response lastUpdateOnline(Core& core, const Call& call) {
    const auto table = ownTable(core, call);
    // Naming any table but the caller's own records no heartbeat.
    if (!table) return notFound();
    core.tables.heartbeat(table->id);
    return done();
}

Response findPlayerActiveGame(Core& core, const Call& call) {
    const auto table = core.tables.activeTableOf(call.user.id);
    // Without a table the reply has the id 0 and no `s`. Otherwise `s` tells a running table from
    // one at another stage.
    if (!table) return jsonReply(Json::object({{"id", 0}}));
    return jsonReply(Json::object({{"id", table->id}, {"s", table->stage == TableStage::running ? 1 : 0}}));
}

/// Listens for the hosts of waiting tables. As in the games, the host is whoever first lists the table's players.
class RoomWatcher : public Owner {
public:
    explicit RoomWatcher(Core& core) : tables_(core.tables) {
        core.relay.heard.connect(*this, std::bind_front(&RoomWatcher::hear, this));
        // Forgets the host together with the table, so the map does not grow with tables that are
        // gone.
        tables_.closed.connect(*this, [this](const TableID& id) { hosts_.erase(id); });
    }

private:
    void hear(const std::string& channel, const protocol::Envelope& message) {
        constexpr std::array hostsMessages{MessageID::list_of_players, MessageID::game_closed, MessageID::start_game};
        const auto id = protocol::tableOfChannel(channel);
        if (!id || !std::ranges::count(hostsMessages, message.action)) return;
        const auto table = tables_.find(*id);
        // Once a table has left the waiting stage, these messages no longer affect it here.
        if (!table || table->stage != TableStage::waiting) return;
        // After a host is known, messages from any other sender are dropped. While none is known,
        // every sender gets past this line.
        if (const auto host = hosts_.find(*id); host != hosts_.end() && host->second != message.ownerID) return;

        // The check above lets through only the known host or the first sender, so this never
        // replaces one host with another.
        if (message.action == MessageID::list_of_players) hosts_[*id] = message.ownerID;
        if (message.action == MessageID::game_closed) tables_.close(*id);
        if (message.action == MessageID::start_game) requestStart(*table, message.value);
    }

    // A start needs a readable list with exactly the full number of players, the table's host
    // among them. Any other list is ignored without an answer and the table goes on waiting, so a
    // later message can still start it.
    void requestStart(const Table& table, const Json& value) {
        const auto players = protocol::readPlayerEntries(value["playersList"]);
        if (players && players->size() == protocol::playersPerTable &&
            std::ranges::count(*players, table.host, &protocol::PlayerEntry::uID)) {
            tables_.startRequested.emit(table, *players);
        }
    }

    // Belongs to the core, which must outlive this watcher.
    Tables& tables_;
    /// The hosts' names on the relay.
    std::map<TableID, std::string> hosts_;
};

}  // namespace

void addLobby(Core& core) {
    core.router.on(actions::getLobby, core.bind(getLobby));
    core.router.on(actions::createGame, core.bind(createGame));
    core.router.on(actions::destroyGame, core.bind(destroyGame));
    core.router.on(actions::lastUpdateOnline, core.bind(lastUpdateOnline));
    core.router.on(actions::findPlayerActiveGame, core.bind(findPlayerActiveGame));

    // The listeners call into the watcher, so it has to live on after this function returns. The
    // core keeps it.
    core.keep<RoomWatcher>(core);
    core.everySecond.connect(core, [&] { core.tables.closeSilent(); });
    core.statusReply.connect(core, [&](const Account& user, Json& status) {
        const auto table = core.tables.activeTableOf(user.id);
        // A table that still waits gives 0, just like no table at all. The gifts rely on this: a
        // new gift is announced only while `bid` is 0.
        status.set("bid", table && table->stage == TableStage::running ? Json(table->id) : Json(0));
    });
}

}  // namespace brambek::standin
