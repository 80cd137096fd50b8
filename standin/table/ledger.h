#pragma once
/// The money of the matches. A stake is taken once and then either settled or given back, once, across restarts too.

#include "protocol/seating.h"
#include "standin/table/payout.h"
#include "standin/tables.h"

namespace brambek::standin {

class Accounts;

using Players = protocol::PerGlobalSeat<protocol::PlayerEntry>;
using Outcomes = protocol::PerGlobalSeat<SeatOutcome>;

/// Kept in the table `match_seats`.
class Ledger {
public:
    Ledger(Store& store, Accounts& accounts, Tables& tables);

    /// Takes the four stakes and makes the table a running one. False, with nothing changed, when a player is
    /// unknown, short of coins or in another match. The entries' premium is corrected from the accounts.
    bool open(const Table& table, Players& players);

    // Both close the table.
    void settle(const TableID& id, const Outcomes& outcomes);
    void refund(const TableID& id);

    /// The users of a match that is not settled yet, in seat order.
    std::vector<UserID> stakeholders(const TableID& id) const;
    /// The reply to `getGameResult`: one row per seat, and none before the match is settled.
    Json result(const TableID& id) const;

private:
    struct Stake {
        protocol::GlobalSeat seat;
        UserID user;
        std::int64_t bet;
        int premiumType;
    };

    std::vector<Stake> openStakes(const TableID& id) const;
    bool takeStake(const Table& table, protocol::GlobalSeat seat, protocol::PlayerEntry& player);

    Store& store_;
    Accounts& accounts_;
    Tables& tables_;
};

}  // namespace brambek::standin
