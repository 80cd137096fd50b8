#pragma once
/// What the table takes from its server: the filters, each message's effect, and the return to step after a gap.

#include "screens/table/online/message_queue.h"
#include "screens/table/online/table_client.h"

namespace brambek::table {

class Intake : public TableClient {
public:
    Intake(MatchFlow& flow, const OnlineTableParams& entry);

private:
    void bufferHandler(const protocol::Envelope& envelope) override { queue_.push(envelope); }
    void sendSync() override;
    void markStart() override;
    void initPlayerData();

    void onlineListener(const protocol::Envelope& envelope);
    void takeSnapshot(const protocol::TableSnapshot& snapshot);
    bool isNews(const protocol::TableSnapshot& snapshot) const;
    /// Asks for a snapshot whenever the server has been silent for too long.
    void expectServer();

    void handle(const protocol::SetVars& vars);
    void handle(const protocol::GetDeck& deck);
    void handle(const protocol::StartNewGame&);
    void handle(const protocol::TableAction& action);
    void handle(const protocol::YourTurnID& turn);
    void handle(const protocol::Sync&);
    void handle(const protocol::GameEnded& end);
    /// The rest means the same at every table, or is meant for the server.
    void handle(const auto&) {}
    bool missedDeal(Seat seatToMove) const;

    void send(const protocol::TableAction& action);
    bool isEchoWaiting(protocol::Stamp stamp) const;

    MessageQueue queue_;

    bool playerDataInited_ = false;
    /// A deck has come that has not been dealt yet.
    bool deckWaiting_ = false;
    /// The last clock message was behind this table's count.
    bool clockWasStale_ = false;
    TimerId serverSilence_{};
};

}  // namespace brambek::table
