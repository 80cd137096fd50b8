#pragma once
/// The requests behind the lobby: its tables, its rankings, and the results of matches.
/// A listener is not called when the request fails; where it takes an optional, nothing means an unreadable reply.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/table_options.h"
#include "services/gateway.h"

namespace brambek {

struct Services;

using TableRecords = std::vector<protocol::TableRecord>;
/// A record that could not be shown or played is left out.
Request getLobby(Services& services, const protocol::LobbyFilter& filter, const Owner& owner,
                 std::function<void(const std::optional<TableRecords>&)> listener);

struct CreatedTable {
    enum class Outcome { created, alreadyAtTable, noUserID };
    Outcome outcome;
    protocol::TableID id{};
};
/// Without a user id the listener is called at once. A reply that is neither an id nor "0" is a failure.
Request createOnlineGame(Services& services, const protocol::TableOptions& options, const Owner& owner,
                         std::function<void(const CreatedTable&)> listener);
void destroyOnlineGame(Services& services, const protocol::TableID& id);

struct ActiveGame {
    /// Empty when the player has no active table.
    protocol::TableID id{};
    /// The match runs and can be rejoined.
    bool isRunning = false;
};
Request findPlayerActiveGame(Services& services, const Owner& owner, std::function<void(const ActiveGame&)> listener);

/// The heartbeat of a host whose table waits.
void iAmOnline(Services& services, const protocol::TableID& id);

enum class SeatChange { joined = 1, left = -1 };
/// `position` is the player's place in the host's list, from 1.
void addOrRemoveUserToLobby(Services& services, protocol::UserID userID, int position,
                            const protocol::TableID& battleID, SeatChange actionType);

struct SeatResult {
    int pos = 0;  ///< The global seat, 1 to 4.
    /// The coins credited, any premium doubling included.
    double incr = 0;
    bool noX2 = false;  ///< No doubling was applied.
    double cashback = 0;
};
/// A row without a seat or an amount is left out.
Request getGameResult(Services& services, const protocol::TableID& id, const Owner& owner,
                      std::function<void(const std::vector<SeatResult>&)> listener);

/// For a table without a server. `players` are in seat order; nothing is sent with fewer than four.
void setGameStarted(Services& services, const protocol::TableID& id, std::span<const protocol::UserID> players);

struct ReportedSeat {
    protocol::UserID uID = 0;
    int m = 0;  ///< The stakes that the seat's team receives, doubled for a premium player.
    int s = 0;  ///< The report's status for the player who left or ran out of time, else 0.
};
/// Likewise. `finalResult` is the score, the host's team first; `winTeam` is 1 for that team and 2 for the other.
void setGameResult(Services& services, const protocol::TableID& id, std::span<const ReportedSeat> players,
                   std::string_view finalResult, int status, int winTeam);

/// How long an offline match took.
Request logGameLength(Services& services, double seconds);

enum class LeaderboardType { daily, seasons, global };

struct LeaderboardRow {
    std::string rank;  ///< As it was sent; it need not be a number.
    std::string name;
    std::int64_t score = 0;
    std::int64_t globalScore = 0;  ///< All the player's experience.
    int premiumType = 0;
    std::string color;
};

struct Leaderboard {
    std::vector<LeaderboardRow> rows;
    std::optional<LeaderboardRow> user;
};
Request getLeaderboard(Services& services, int page, LeaderboardType type, const Owner& owner,
                       std::function<void(const std::optional<Leaderboard>&)> listener);

}  // namespace brambek
