/*
 * Moves the players' coins into and out of a match, with one row of `match_seats` per stake. A row
 * whose `incr` is NULL is an open stake; settling fills it in, and refunding deletes the row.
 * Opening, settling and refunding each run in one transaction, so coins, rows and the table's
 * stage change together. Since both ways of ending look only at open stakes, a repeated call moves
 * no coins.
 */
#include "standin/table/ledger.h"

#include "standin/accounts.h"
#include "standin/store.h"

namespace brambek::standin {

using protocol::GlobalSeat;

Ledger::Ledger(Store& store, Accounts& accounts, Tables& tables) : store_(store), accounts_(accounts), tables_(tables) {
    store_.define(R"(
        CREATE TABLE IF NOT EXISTS match_seats (
            table_id TEXT, pos INTEGER, user INTEGER, bet INTEGER, premium_type INTEGER,
            incr INTEGER, prem_mul INTEGER, cashback INTEGER, PRIMARY KEY (table_id, pos)))");
}

bool Ledger::open(const Table& table, Players& players) {
    return store_.transaction([&] {
        for (const GlobalSeat seat : protocol::allGlobalSeats) {
            // If the third seat fails, returning false rolls back the two stakes already taken.
            if (!takeStake(table, seat, players[seat])) return false;
        }
        // Reads back the rows inserted just above, which are visible inside the same transaction.
        tables_.start(table.id, stakeholders(table.id));
        return true;
    });
}

// Checks the player before taking coins, and relies on `open` to undo everything when it returns
// false.
bool Ledger::takeStake(const Table& table, GlobalSeat seat, protocol::PlayerEntry& player) {
    const auto account = accounts_.find(player.uID);
    const auto active = tables_.activeTableOf(player.uID);
    if (!account || (active && active->stage == TableStage::running)) return false;
    if (!accounts_.addCoins(player.uID, -table.options.bet)) return false;

    player.premiumType = account->premiumType;
    player.premium = account->premiumType > 0;
    // `incr` is left out and so stays NULL, which marks the stake as open. The premium type is
    // stored with it, so a change of premium during the match does not alter the payout.
    store_.run("INSERT INTO match_seats (table_id, pos, user, bet, premium_type) VALUES (?, ?, ?, ?, ?)",
               {table.id, number(seat), player.uID, table.options.bet, player.premiumType});
    return true;
}

void Ledger::settle(const TableID& id, const Outcomes& outcomes) {
    store_.transaction([&] {
        for (const Stake& stake : openStakes(id)) {
            const SeatOutcome outcome = outcomes[stake.seat];
            const Payout payout = payoutFor(outcome, stake.bet, stake.premiumType);
            accounts_.addCoins(stake.user, payout.incr);
            accounts_.addExperience(stake.user, payout.experience);
            accounts_.recordMatch(stake.user, outcome.won ? Outcome::win : Outcome::loss);
            // Even a payout of 0 is written, since any value but NULL closes the stake.
            store_.run("UPDATE match_seats SET incr = ?, prem_mul = ?, cashback = ? WHERE table_id = ? AND pos = ?",
                       {payout.incr, payout.premiumMultiplier, payout.cashback, id, number(stake.seat)});
        }
        tables_.close(id);
        return true;
    });
}

// Gives back the bet as stored in the row, not as the table's options have it. With no open stakes
// it only closes the table.
void Ledger::refund(const TableID& id) {
    store_.transaction([&] {
        for (const Stake& stake : openStakes(id)) accounts_.addCoins(stake.user, stake.bet);
        store_.run("DELETE FROM match_seats WHERE table_id = ? AND incr IS NULL", {id});
        tables_.close(id);
        return true;
    });
}

std::vector<UserID> Ledger::stakeholders(const TableID& id) const {
    std::vector<UserID> users;
    for (const Stake& stake : openStakes(id)) users.push_back(stake.user);
    return users;
}

// The columns already bear the names of the reply. A refunded match has no rows left, so it gives
// an empty list.
Json Ledger::result(const TableID& id) const {
    return store_.rows(
        "SELECT pos, incr, prem_mul, cashback FROM match_seats WHERE table_id = ? AND incr IS NOT NULL ORDER BY pos",
        {id});
}

// Collects everything before returning, so callers can change the same rows while they go through
// the list.
std::vector<Ledger::Stake> Ledger::openStakes(const TableID& id) const {
    std::vector<Stake> stakes;
    for (const Json& row :
         store_.rows("SELECT * FROM match_seats WHERE table_id = ? AND incr IS NULL ORDER BY pos", {id})) {
        stakes.push_back({static_cast<GlobalSeat>(row["pos"].asInt().value()), row["user"].asInt64().value(),
                          row["bet"].asInt64().value(), row["premium_type"].asInt().value()});
    }
    return stakes;
}

}  // namespace brambek::standin
