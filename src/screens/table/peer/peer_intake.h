#pragma once
/// A game's part at a table without a server: the handshake, the host's deals, the heartbeat, the clocks' verdict, and
/// catching up from another player. Each message is handled as it arrives, whatever moves on the screen.

#include "protocol/peer_messages.h"
#include "screens/table/online/table_client.h"
#include "screens/table/peer/play_order.h"

namespace brambek::table {

class PeerIntake : public TableClient {
public:
    PeerIntake(MatchFlow& flow, const OnlineTableParams& entry, bool DEBUG_MODE);

    void deal() override { deal(MatchFlow::Shuffle::heard); }
    void startByHand() override;

private:
    // The host's duties.
    bool isHost() const;
    void awaitPlayers();
    void pollPlayers();
    void startNewGame();
    void announceStart();
    void dealForAll(MatchFlow::Shuffle shuffle = MatchFlow::Shuffle::heard);
    void randomTheDeck();

    // What comes in.
    void bufferHandler(const protocol::Envelope& envelope) override;
    void handle(const protocol::TableMessage& message, const protocol::Envelope& envelope);
    void takeDeck(const protocol::GetDeck& deck);
    void takeDeal();
    void takeVars(const protocol::PeerVars& vars);
    void takeMove(const protocol::Move& move);
    void takeHeartbeat(protocol::Stamp sender);

    // Snapshots.
    void sendSync() override;
    void answerSync();
    void takeSnapshot(protocol::PeerSnapshot snapshot);
    void resumeBetweenDeals(bool showedResults);
    void onInterrupted() override;

    // What goes out.
    void publish(const protocol::PeerMessage& message);
    void send(const protocol::TableAction& action);
    void beat();
    void checkClock(Seat seat);

    void deal(MatchFlow::Shuffle shuffle);
    void afterMove(const protocol::Move& move);
    protocol::Stamp stamp() const { return {match_.turnID, roundID_}; }
    protocol::UserID userAt(Seat seat) const;

    /// Deals may then come at any moment, and without a deck.
    const bool DEBUG_MODE;
    const bool restoreMode_;
    /// Counts the deals, void ones too. The first is number 2.
    int roundID_ = 1;
    /// A deck has come that has not been dealt yet.
    bool deckWaiting_ = false;
    /// The results of the last deal are being shown.
    bool decided_ = false;
    int waitedTime_ = 0;
    protocol::PerGlobalSeat<bool> playersReadyList_{{true, false, false, false}};
    PlayOrder playOrder_;
    Scope lastTurnTimer_;
};

}  // namespace brambek::table
