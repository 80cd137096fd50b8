#pragma once
/// One game's part in a match on a channel, whoever deals: its seat, its waits, and the messages that all tables share.

#include "screens/table/online/match_flow.h"
#include "screens/table/online/snapshot_request.h"
#include "screens/table/online/table_link.h"

namespace brambek {
struct OnlineTableParams;
}

namespace brambek::table {

class TableClient : public Owner {
public:
    virtual ~TableClient() = default;

    TableLink link;

    /// Takes nothing but chat until a snapshot has been applied.
    void syncGame() { request_.syncGame(); }
    /// False until the user has been found among the players.
    bool isSeated() const { return seated_; }
    void showNicks();
    /// Deals the deck that the match has been given.
    virtual void deal() { flow_.deal(); }

    // For the debug panel.
    virtual void startByHand();
    /// Joins the channel anew, as the player `seat` of four whose user ids are their seats.
    void sitAmongDummies(protocol::GlobalSeat seat);
    /// Breaks the connection, and a second later comes back as a restarted game would.
    void reconnectByHand();

    Signal<const Json&> chatted;
    /// The table's selected options have been brought up to date from a snapshot.
    Signal<> optionsChanged;
    /// The match has ended otherwise than by the results of its last deal running out.
    Signal<const rules::MatchEnd&> ended;

protected:
    /// Joins the table's channel. Without `syncAttempts` a snapshot is asked for until one comes.
    TableClient(MatchFlow& flow, protocol::TableID battleID, std::optional<int> syncAttempts);

    virtual void bufferHandler(const protocol::Envelope& envelope) = 0;
    virtual void sendSync() = 0;
    virtual void markStart();
    virtual void onInterrupted();

    /// `players` are in seat order. A user who is not among them stays unseated.
    void sitDown(const std::vector<protocol::PlayerEntry>& players);
    /// Ends the request. False when the user has no seat even now, and the table has been given up.
    bool sitDown(const protocol::TableSnapshot& snapshot);
    /// Calls the start off unless it is marked in time.
    void awaitStart();
    void callStartOff();
    /// Asks for a snapshot, and leaves unless one comes soon.
    void rejoin();

    void restore(const protocol::TableSnapshot& snapshot);
    protocol::PeerSnapshot ownSnapshot() const;
    /// Passes over any message that is not the same at every table.
    void handleShared(const protocol::TableMessage& message, const protocol::Envelope& envelope);

    Game& game_;
    MatchFlow& flow_;
    protocol::OnlineMatch& match_;
    SnapshotRequest request_;
    bool seated_ = false;
    bool reconnectedByHand_ = false;

    /// Whatever waits for the start.
    Scope playersWaitingTimer_;
    /// The wait for the first word on the state of the match.
    Scope firstDataTimer_;

private:
    void takeOwnSeat(const protocol::TableTerms& terms);
    void claimSeat(protocol::GlobalSeat seat, const std::string& ownerID);

    /// The relay owner that has claimed each seat.
    protocol::PerGlobalSeat<std::string> globalIDsList_;
};

}  // namespace brambek::table
