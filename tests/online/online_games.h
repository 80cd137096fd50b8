#pragma once
/// Four real games and the stand-in, seated at one table without the way through the lobby.

#include <gtest/gtest.h>

#include "protocol/table_messages.h"
#include "screens/table/view/inspection.h"
#include "standin/core.h"
#include "tests/support/games.h"

namespace brambek {

/// Whether a message on its way to or from a game is lost.
using Loss = std::function<bool(const protocol::Envelope&)>;

/// Game N sits at global seat N.
class OnlineGames : public Games, public Owner {
public:
    static constexpr std::array everyone{1, 2, 3, 4};

    explicit OnlineGames(std::uint64_t seed = 1, std::string scene = "gamenetwork");

    /// Opens a table and sends all four to it. Without `refereed` the table server is not told.
    void sitDown(const protocol::TableOptions& options = {}, bool refereed = true);
    void autoplay(bool on);
    /// Kills the game, starts it again, and goes to the lobby, which leads back to a running match.
    void rejoin(int number);

    /// An empty report when that game shows no table.
    table::TableReport report(int number) const;
    std::string status(int number) const;
    /// The game whose user has to act, or 0.
    int mover() const;
    /// The cards and the state in global seats, which is the same text in all games that agree.
    std::string commonView(int number) const;
    bool agree() const;
    /// Waits for `condition`, asking ten times a second.
    [[nodiscard]] bool soon(const std::function<bool()>& condition, double limitMs = 30'000);

    /// Whether every game has booked the end of the match that was started last.
    bool ended() const;
    std::int64_t coins(int number) const;
    /// Sends a message as the table server.
    void announce(protocol::Envelope envelope);
    /// How many messages with this id the games have sent.
    int count(protocol::MessageID id) const;

    protocol::TableID tableID;
    /// By game, from 1.
    std::array<Loss, 5> loseIncoming;
    std::array<Loss, 5> loseOutgoing;

private:
    void makeLossy(int number);

    std::string scene_;
    int matches_ = 0;
    std::map<protocol::MessageID, int> counts_;
};

}  // namespace brambek
