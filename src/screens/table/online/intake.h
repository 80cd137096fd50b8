#pragma once
/// What the table takes from its server: the filters, each message's effect, and the return to step after a gap.

#include "screens/table/online/match_flow.h"
#include "screens/table/online/message_queue.h"
#include "screens/table/online/snapshot_request.h"
#include "screens/table/online/table_link.h"

namespace brambek {
struct OnlineTableParams;
}

namespace brambek::table {

class Intake : public Owner {
public:
    /// Joins the table's channel.
    Intake(MatchFlow& flow, const OnlineTableParams& entry);

    TableLink link;

    /// Drops what is waiting and whatever else comes, but chat, until a snapshot has been applied.
    void syncGame() { request_.syncGame(); }
    /// False until the user has been found among the players.
    bool isSeated() const { return seated_; }

    Signal<const Json&> chatted;
    /// The table's selected options have been brought up to date from a snapshot.
    Signal<> optionsChanged;
    /// The server has announced the end.
    Signal<const rules::MatchEnd&> ended;

private:
    void enter(const std::vector<protocol::PlayerEntry>& players);
    void rejoin();
    void markStart();
    void initPlayerData();

    void onlineListener(const protocol::Envelope& envelope);
    void takeSnapshot(const protocol::TableSnapshot& snapshot);
    bool isNews(const protocol::TableSnapshot& snapshot) const;

    void handle(const protocol::SetVars& vars);
    void handle(const protocol::GetDeck& deck);
    void handle(const protocol::StartNewGame&);
    void handle(const protocol::TableAction& action);
    void handle(const protocol::YourTurnID& turn);
    void handle(const protocol::MyTime& time);
    void handle(const protocol::Sync&);
    void handle(const protocol::ConfirmReady& poll);
    void handle(const protocol::GameStarted&);
    void handle(const protocol::GameFailedToStart&);
    void handle(const protocol::GameEnded& end);
    void handle(const protocol::IAmExited& exit);
    void handle(const protocol::Timeout& timeout);
    /// The rest is meant for the server.
    void handle(const auto&) {}
    bool missedDeal(Seat seatToMove) const;

    void send(const protocol::TableAction& action);
    bool isEchoWaiting(protocol::Stamp stamp) const;
    void sendSync();
    void onInterrupted();

    Game& game_;
    MatchFlow& flow_;
    protocol::OnlineMatch& match_;
    MessageQueue queue_;
    SnapshotRequest request_;

    bool seated_ = false;
    bool playerDataInited_ = false;
    /// A deck has come that has not been dealt yet.
    bool deckWaiting_ = false;
    /// The last clock message was behind this table's count.
    bool clockWasStale_ = false;
    /// The relay owner that has claimed each seat.
    protocol::PerGlobalSeat<std::string> globalIDsList_;

    Scope playersWaitingTimer_;
    /// The wait for the first word on the state of the match.
    Scope firstDataTimer_;
};

}  // namespace brambek::table
