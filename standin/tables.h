#pragma once
/// The online tables: those that wait for players, those whose match runs, and who sits at them.

#include <optional>
#include <span>
#include <vector>

#include "base/signal.h"
#include "protocol/player_entry.h"
#include "protocol/table_options.h"

namespace brambek::standin {

class Store;
struct Calendar;
using protocol::TableID;
using protocol::UserID;

enum class TableStage { waiting, running };

struct Table {
    TableID id;
    UserID host = 0;
    protocol::TableOptions options;
    TableStage stage = TableStage::waiting;
};

/// A table is here only while it is active. Its id is never given out again.
class Tables {
public:
    /// A waiting table goes after this long without a heartbeat, so that a crashed host is not locked out.
    static constexpr std::int64_t heartbeatLimitMs = 60'000;

    Tables(Store& store, const Calendar& calendar);

    Table open(UserID host, const protocol::TableOptions& options);
    void heartbeat(const TableID& id);
    void closeSilent();

    /// From now on it is the active table of all four.
    void start(const TableID& id, std::span<const UserID> players);
    /// Frees its players.
    void close(const TableID& id);

    std::optional<Table> find(const TableID& id) const;
    /// The one that the player hosts, or plays a match at. Waiting at another's table does not count.
    std::optional<Table> activeTableOf(UserID user) const;
    /// Oldest first.
    std::vector<Table> all(TableStage stage) const;

    /// The host of a waiting table has sent `start_game`, with four entries in seat order.
    Signal<const Table&, const std::vector<protocol::PlayerEntry>&> startRequested;
    /// A player of a running match has sent `destroyGame`.
    Signal<const Table&, UserID> destroyRequested;
    Signal<const TableID&> closed;

private:
    Store& store_;
    const Calendar& calendar_;
};

}  // namespace brambek::standin
