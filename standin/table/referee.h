#pragma once
/// The table server of one match: it deals, checks and hands on every action, keeps the clock and ends the match.

#include "base/random.h"
#include "protocol/online_match.h"
#include "rules/match_end.h"
#include "standin/table/ledger.h"

namespace brambek::standin {

class Relay;

class Referee {
public:
    static constexpr int turnSeconds = 60;

    /// Takes the stakes; if it cannot, the match fails to start once the players have arrived to hear it.
    Referee(Relay& relay, Ledger& ledger, const Calendar& calendar, Random random, const Table& table, Players players);

    void hear(const protocol::Envelope& envelope);
    /// Does what has become due.
    void tick();
    /// The player gives the match up; before its start that calls it off.
    void leave(UserID user);

    /// Whether the stakes are taken but no card is dealt, so that the players can still run the table themselves.
    bool isGathering() const { return stage_ == Stage::gathering && funded_; }
    /// Nobody can still come back to ask how it ended.
    bool isForgotten() const { return stage_ == Stage::over && now() >= deadline_; }

private:
    enum class Stage { gathering, awaitingAction, betweenDeals, over };

    struct Chair {
        /// The player's name on the relay, which is new each time the game is started.
        std::string ownerID;
        std::int64_t heardAt = 0;
        bool suspended = false;
        /// Asked for a snapshot before there was a deal.
        bool awaitsSnapshot = false;
    };

    std::int64_t now() const;
    protocol::GlobalSeat seatToMove() const;
    protocol::GlobalSeat seatOf(const std::string& ownerID) const;
    int secondsLeft() const;

    void welcome(protocol::GlobalSeat seat, const std::string& ownerID);
    void judge(protocol::GlobalSeat sender, protocol::TableAction action);

    void gather();
    void start();
    void callOff();
    void deal();
    void awaitAction(std::int64_t graceMs = 0);
    void pause(std::int64_t ms);
    void runClock();
    void dropOut(protocol::GlobalSeat seat, rules::EndStatus how);
    void settle(const rules::MatchEnd& end);
    void announceEnd(protocol::TableMessage message);

    void send(const protocol::TableMessage& message, protocol::GlobalSeat origin = protocol::GlobalSeat::none);
    void sendClock();
    void sendSnapshot(protocol::GlobalSeat seat);

    Relay& relay_;
    Ledger& ledger_;
    const Calendar& calendar_;
    Random random_;
    const Table table_;
    protocol::OnlineMatch match_;
    protocol::PerGlobalSeat<Chair> chairs_;
    bool funded_ = false;

    Stage stage_ = Stage::gathering;
    /// When the stage runs out, and when the next poll or clock message is due.
    std::int64_t deadline_ = 0;
    std::int64_t nextBeat_ = 0;
    bool reminded_ = false;
    /// When the game at global seat 1 first answered; it could still turn out to run the table itself.
    std::optional<std::int64_t> hostHeardAt_;
    /// The round that was dealt last. The match's own count moves on as soon as a deal is scored.
    int dealtRound_ = 1;
    std::optional<protocol::TableMessage> endMessage_;
};

}  // namespace brambek::standin
