#pragma once
/// The scene "gamenetwork_old": the online table without a server. The game at global seat 1 deals, every game keeps
/// the clocks, and each reports the result itself. Nothing in the game leads here.

#include "screens/table/online/online_table.h"

namespace brambek::table {

/// To rejoin, it takes the table that this game was last marked as playing at, whichever the parameters name.
class PeerTable : public OnlineTable {
public:
    static constexpr std::string_view scene = "gamenetwork_old";

    explicit PeerTable(Game& game, bool DEBUG_MODE = false);

private:
    /// The suit circle is all that there is.
    void createMenu() override {}
    std::unique_ptr<TableClient> makeClient(const OnlineTableParams& entry) override;
    void handOff(rewards::GameData result, const rules::MatchEnd& end) override;
};

}  // namespace brambek::table
