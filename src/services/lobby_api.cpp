/*
 * Sends the actions for tables, matches and rankings through the gateway and turns the answers
 * into records. A query passes its listener to listen, mostly wrapped together with one of the
 * readers from the unnamed namespace; a command sends its values and drops the handle. Several
 * functions check their arguments first and send nothing when an id or a player is lacking. No
 * state is kept here, so the order of calls is up to the caller.
 */
#include "services/lobby_api.h"

#include "base/strings.h"
#include "protocol/actions/lobby.h"
#include "services/reply_reading.h"
#include "services/services.h"
#include "shell/player.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

std::optional<TableRecords> readLobby(const Json& json) {
    return readList(json["lobby"], protocol::readTableRecord);
}

std::optional<ActiveGame> readActiveGame(const Json& json) {
    // An id of 0 is a sound answer, no active table, and differs from the nothing returned for a
    // malformed id. An id that is no number gives an empty optional, which does not equal 0, so it
    // goes on to the check of its form.
    if (json["id"].asInt() == 0) return ActiveGame{};
    const std::string id = textOrEmpty(json["id"]);
    return protocol::isTableID(id) ? std::optional(ActiveGame{id, isOne(json["s"])}) : std::nullopt;
}

std::optional<SeatResult> readSeatResult(const Json& row) {
    const auto pos = row["pos"].asInt(1, protocol::playersPerTable);
    const auto incr = row["incr"].asNumber();
    // Seat and amount are both required, since an amount without a seat belongs to nobody. A
    // missing cashback is just 0.
    if (!pos || !incr) return std::nullopt;
    return SeatResult{*pos, *incr, isOne(row["prem_mul"]), row["cashback"].asNumber().value_or(0)};
}

// The key of the colour is a parameter because the ranking rows carry it as "color2" and the
// player's own row as "color". A row without a name gives nothing.
std::optional<LeaderboardRow> readLeaderboardRow(const Json& row, std::string_view colorKey) {
    if (!row["name"].asText()) return std::nullopt;
    return LeaderboardRow{textOrEmpty(row["rank"]),       textOrEmpty(row["name"]),
                          amountOrZero(row["score"]),     amountOrZero(row["global_score"]),
                          readPremiumType(row["prem_t"]), textOrEmpty(row[colorKey])};
}

std::optional<Leaderboard> readLeaderboard(const Json& json) {
    auto rows = readList(json["global"], [](const Json& row) { return readLeaderboardRow(row, "color2"); });
    if (!rows) return std::nullopt;
    // The player's own row may be missing without spoiling the ranking; unreadable rows, by
    // contrast, fail the whole reply.
    return Leaderboard{std::move(*rows), readLeaderboardRow(json["user"], "color")};
}

}  // namespace

Request getLobby(Services& services, const protocol::LobbyFilter& filter, const Owner& owner,
                 std::function<void(const std::optional<TableRecords>&)> listener) {
    return services.gateway.call(actions::getLobby, getLobbyValues(filter))
        .listen(owner, whenAnswered(readLobby, std::move(listener)));
}

Request createOnlineGame(Services& services, const protocol::TableOptions& options, const Owner& owner,
                         std::function<void(const CreatedTable&)> listener) {
    using enum CreatedTable::Outcome;
    // Answered here because call sends nothing for an action that needs a user id, and listen on
    // its empty Request would drop the listener. The listener thus runs before this function
    // returns, so it must not rely on the returned handle.
    if (services.player.userID == 0) {
        listener({noUserID});
        return {};
    }
    return services.gateway.call(actions::createGame, createGameValues(options))
        .listen(owner, [listener = std::move(listener)](const Reply& reply) {
            // The body is plain text, not JSON, and is trimmed so that a trailing line break does
            // not spoil the comparison. A failed request has an empty body, which is not "0".
            const std::string id(trim(reply.body));
            if (id == "0") listener({alreadyAtTable});
            if (protocol::isTableID(id)) listener({created, id});
        });
}

void destroyOnlineGame(Services& services, const protocol::TableID& id) {
    // Dropping the handle leaves the request running. Whether it outlasts a change of scene
    // depends on the traits of the action.
    if (!id.empty()) services.gateway.call(actions::destroyGame, {{"id", id}});
}

Request findPlayerActiveGame(Services& services, const Owner& owner, std::function<void(const ActiveGame&)> listener) {
    return services.gateway.call(actions::findPlayerActiveGame)
        .listen(owner, whenDecoded(readActiveGame, std::move(listener)));
}

void iAmOnline(Services& services, const protocol::TableID& id) {
    if (!id.empty()) services.gateway.call(actions::lastUpdateOnline, {{"id", id}});
}

void addOrRemoveUserToLobby(Services& services, protocol::UserID userID, int position,
                            const protocol::TableID& battleID, SeatChange actionType) {
    // The values of SeatChange are what goes over the wire: a player who leaves place 2 is sent as
    // p1=2 and p2=-1. Renumbering the enum would change the request.
    services.gateway.call(
        actions::addOrRemoveUserToLobby,
        {{"opponentID", userID}, {"p1", position}, {"p2", static_cast<int>(actionType)}, {"id", battleID}});
}

Request getGameResult(Services& services, const protocol::TableID& id, const Owner& owner,
                      std::function<void(const std::vector<SeatResult>&)> listener) {
    // The listener is not called in this case; the caller can only tell by the empty Request.
    if (id.empty()) return {};
    const auto read = [](const Json& json) { return readList(json, readSeatResult); };
    return services.gateway.call(actions::getGameResult, {{"id", id}})
        .listen(owner, whenDecoded(read, std::move(listener)));
}

void setGameStarted(Services& services, const protocol::TableID& id, std::span<const protocol::UserID> players) {
    // The size check also guards the fixed indexes below, as reading past the end of a span is
    // undefined. Entries after the fourth are ignored.
    if (id.empty() || players.size() < protocol::playersPerTable) return;
    services.gateway.call(actions::setGameStarted,
                          {{"id", id}, {"p1", players[0]}, {"p2", players[1]}, {"p3", players[2]}, {"p4", players[3]}});
}

void setGameResult(Services& services, const protocol::TableID& id, std::span<const ReportedSeat> players,
                   std::string_view finalResult, int status, int winTeam) {
    constexpr std::string_view fields[][3] = {
        {"p1", "m1", "s1"}, {"p2", "m2", "s2"}, {"p3", "m3", "s3"}, {"p4", "m4", "s4"}};
    // A status of 0 means that there is no result to report. The size check keeps players[index++]
    // in range for each row of fields.
    if (id.empty() || status == 0 || players.size() < std::size(fields)) return;
    protocol::Values values{{"id", id}, {"r", finalResult}, {"status", status}, {"team", winTeam}};
    for (std::size_t index = 0; const auto& [p, m, s] : fields) {
        const ReportedSeat& seat = players[index++];
        // Gives up the whole report, not just this seat: the call comes after the loop, so nothing
        // has been sent yet.
        if (seat.uID == 0) return;
        // A second seat with uID 51, m 2 and s 0 adds p2=51, m2=2 and s2=0.
        values.insert(values.end(), {{p, seat.uID}, {m, seat.m}, {s, seat.s}});
    }
    services.gateway.call(actions::setGameResult, values);
}

Request logGameLength(Services& services, double seconds) {
    // The length travels in the field named "id"; no match is identified.
    return services.gateway.call(actions::logGameLength, {{"id", seconds}});
}

Request getLeaderboard(Services& services, int page, LeaderboardType type, const Owner& owner,
                       std::function<void(const std::optional<Leaderboard>&)> listener) {
    // Indexed by LeaderboardType, so the names must keep the order of the enum: seasons is 1 and
    // picks "seasons". A new enumerator needs its name here, or the index runs past the array.
    constexpr std::string_view names[] = {"daily", "seasons", "global"};
    return services.gateway
        .call(actions::getCustomLeaderBoardJSONLimit, {{"type", names[static_cast<int>(type)]}, {"page", page}})
        .listen(owner, whenAnswered(readLeaderboard, std::move(listener)));
}

}  // namespace brambek
