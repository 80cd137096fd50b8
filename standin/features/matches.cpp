/// The running matches: a referee for each, the reports of tables that do without one, and the results.

#include "protocol/actions/lobby.h"
#include "standin/core.h"
#include "standin/table/referee.h"

#include <algorithm>

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;
using protocol::GlobalSeat;

/// A match without a referee that nobody has reported by then was abandoned, and its stakes go back.
constexpr std::int64_t unreportedLimitMs = 2 * 3'600'000;

/// Nothing unless the report names the players of the match in their seats, and a winning team.
std::optional<Outcomes> readReport(const Call& call, const std::vector<UserID>& users) {
    const auto winners = call.number("team");
    if (winners != 1 && winners != 2) return std::nullopt;
    Outcomes outcomes;
    for (std::size_t index = 0; const GlobalSeat seat : protocol::allGlobalSeats) {
        const auto field = [&](char name) { return call.number(name + std::to_string(number(seat))); };
        if (field('p') != users[index++]) return std::nullopt;
        // `m` may hold the sender's idea of a premium doubling; all it tells is whether a loser's stake goes back.
        const bool won = number(seat) % 2 == *winners % 2;
        const bool refunded = field('m') > 0 && call.number("status") != number(rules::EndStatus::playedOut);
        outcomes[seat] = {.won = won, .left = field('s') > 0, .stakes = won ? 2 : refunded ? 1 : 0};
    }
    return outcomes;
}

class TableServer : public Owner {
public:
    explicit TableServer(Core& core) : core_(core), ledger_(core.store, core.accounts, core.tables) {
        // A match lives only in memory, so one that a restart cut short is called off.
        for (const Table& table : core.tables.all(TableStage::running)) ledger_.refund(table.id);

        core.tables.startRequested.connect(*this, std::bind_front(&TableServer::start, this));
        core.tables.destroyRequested.connect(*this, std::bind_front(&TableServer::destroy, this));
        core.relay.heard.connect(*this, std::bind_front(&TableServer::hear, this));
        core.tick.connect(*this, std::bind_front(&TableServer::tick, this));
        core.router.on(actions::getGameResult,
                       [this](const Call& call) { return jsonReply(ledger_.result(call.text("id"))); });
        core.router.on(actions::setGameStarted, std::bind_front(&TableServer::setGameStarted, this));
        core.router.on(actions::setGameResult, std::bind_front(&TableServer::setGameResult, this));
    }

private:
    void start(const Table& table, const std::vector<protocol::PlayerEntry>& entries) {
        Players players;
        std::ranges::copy(entries, players.begin());
        referees_.try_emplace(table.id, core_.relay, ledger_, core_.calendar, core_.random.fork(), table, players);
    }

    void destroy(const Table& table, UserID user) {
        if (const auto found = referees_.find(table.id); found != referees_.end()) return found->second.leave(user);
        ledger_.refund(table.id);
    }

    void hear(const std::string& channel, const protocol::Envelope& envelope) {
        const auto found = referees_.find(protocol::tableOfChannel(channel).value_or(""));
        if (found == referees_.end()) return;
        // Only the host of a table without a server polls the seats itself.
        if (envelope.action == protocol::ConfirmReady::id) return leaveToPeers(found->first);
        found->second.hear(envelope);
    }

    void tick() {
        for (auto& [id, referee] : referees_) referee.tick();
        std::erase_if(referees_, [](const auto& entry) { return entry.second.isForgotten(); });
        std::erase_if(peerHostedSince_, [&](const auto& entry) {
            const bool expired = core_.calendar.unixMs - entry.second >= unreportedLimitMs;
            if (expired) ledger_.refund(entry.first);
            return expired;
        });
    }

    void leaveToPeers(TableID id) {
        const auto found = referees_.find(id);
        if (found == referees_.end() || !found->second.isGathering()) return;
        referees_.erase(found);
        peerHostedSince_[id] = core_.calendar.unixMs;
    }

    Response setGameStarted(const Call& call) {
        const TableID id = call.text("id");
        if (!std::ranges::count(ledger_.stakeholders(id), call.user.id)) return forbidden();
        leaveToPeers(id);
        return peerHostedSince_.contains(id) ? done() : refused();
    }

    /// All four report, and the first report settles the match.
    Response setGameResult(const Call& call) {
        const TableID id = call.text("id");
        if (!peerHostedSince_.contains(id)) return refused();
        const std::vector<UserID> users = ledger_.stakeholders(id);
        if (users.empty()) return done();
        if (!std::ranges::count(users, call.user.id)) return forbidden();
        const auto outcomes = readReport(call, users);
        if (!outcomes) return badRequest();
        ledger_.settle(id, *outcomes);
        return done();
    }

    Core& core_;
    Ledger ledger_;
    std::map<TableID, Referee> referees_;
    std::map<TableID, std::int64_t> peerHostedSince_;
};

}  // namespace

void addMatches(Core& core) {
    core.keep<TableServer>(core);
}

}  // namespace brambek::standin
