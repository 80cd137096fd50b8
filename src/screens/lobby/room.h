/// The handshake by which four players gather at a table, without anything that is drawn.
#pragma once

#include <memory>
#include <vector>

#include "base/signal.h"
#include "protocol/envelope.h"
#include "protocol/table_options.h"
#include "services/online_table_params.h"

namespace brambek {
struct ActiveGame;
struct Services;
}  // namespace brambek

namespace brambek::lobby {

class LobbyChannel;

using Players = std::vector<protocol::PlayerEntry>;

/// Why a player is back in the lobby without having asked for it.
enum class Dismissal { hostClosed, blacklisted, notSeated, atAnotherTable };

/// What the host and a joiner have in common. It is over after `leave`, `dismissed` or `starting`, whichever comes
/// first, and then hears and says nothing more.
class Room {
public:
    static constexpr int countdownFrom = 5;

    virtual ~Room() = default;

    /// Once the signals are connected.
    virtual void open() = 0;
    /// Tells the others, and the server.
    void leave();
    /// Sends a chat message, which was written at `time` in seconds.
    void say(std::string_view text, std::int64_t time);

    /// Each has a slot.
    const Players& players() const { return players_; }
    bool isOver() const { return isOver_; }

    Signal<> playersChanged;
    /// Each second from 5 to 1, and 0 when the countdown has ended or was stopped.
    Signal<int> counted;
    Signal<Dismissal> dismissed;
    /// The table's channel stays open for the match to take over.
    Signal<const OnlineTableParams&> starting;

protected:
    Room(Services& services, LobbyChannel& lobby);

    virtual void hear(const protocol::Envelope& message) = 0;
    virtual void sayGoodbye() = 0;
    virtual void countdownEnded() {}

    protocol::PlayerEntry ownEntry() const;
    /// False without a relay client.
    bool subscribe();
    /// Counts down while the table is full. An entry without a slot is given the first free one.
    void setPlayers(Players players);
    bool isFull() const { return players_.size() == protocol::playersPerTable; }

    void dismiss(Dismissal reason);
    void start(const OnlineTableParams& match);
    void returnTo(const ActiveGame& table);

    Services& services_;
    LobbyChannel& lobby_;
    /// Empty until the table exists.
    protocol::TableID tableID_;
    /// Owns every request, timer and listener, until the room is over.
    Scope whileOpen_;

private:
    void onlineListener(const protocol::Envelope& message);
    void count(int value);
    void stopCountdown();
    void finish();
    void quitTable();

    Players players_;
    Scope countdown_;
    bool isCounting_ = false;
    bool isOver_ = false;
};

/// Creates a table with these options, and admits players to it.
std::unique_ptr<Room> hostRoom(Services& services, LobbyChannel& lobby, protocol::TableOptions options);
/// Asks the host of a table for a seat.
std::unique_ptr<Room> joinRoom(Services& services, LobbyChannel& lobby, protocol::TableID tableID);

}  // namespace brambek::lobby
