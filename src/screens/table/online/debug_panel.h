#pragma once
/// A developer's buttons, which drive a table on a channel by hand. Only a table made with `DEBUG_MODE` has them.

#include "screens/table/online/table_client.h"

namespace brambek::rewards {
struct GameData;
}

namespace brambek::table {

class DebugPanel : public View {
public:
    /// Puts the match at its second deal, with the short deck.
    DebugPanel(MatchFlow& flow, TableClient& client);

    /// Once a seat has been taken by hand, the results name nobody.
    void disguise(rewards::GameData& result) const;

private:
    Shape& addControl(std::string_view caption, Vec2 at, Vec2 size, float fontSize, Callback action);

    void takeSeat(protocol::GlobalSeat seat);
    void sync();
    void setCards();
    void useShortDeck();

    MatchFlow& flow_;
    protocol::OnlineMatch& match_;
    TableClient& client_;
    protocol::PerGlobalSeat<Shape*> seatButtons_;
    bool setDummyPlayers_ = false;
};

}  // namespace brambek::table
