/// The right half of the lobby: the live list of the tables that wait for players.
#pragma once

#include <optional>
#include <vector>

#include "services/lobby_api.h"
#include "toolkit/view.h"

namespace brambek::lobby {

class TabStrip;
class TableBlock;
struct Visit;

/// Its origin is the centre of the list.
class TablesBoard : public View {
public:
    TablesBoard(Game& game, Visit& visit, Vec2 at);

private:
    enum Tab { openGames = 1, closedGames };

    void addTabs();
    void addButtons();

    void drawTab(int tab, double delay = 0);
    protocol::LobbyFilter filter() const;
    void findGames(bool noRefresh);
    void showLobby(const std::optional<TableRecords>& tables);
    void updateLobbyTables(const std::optional<TableRecords>& tables);
    void dropBlocksBut(const TableRecords& tables);
    TableBlock& addBlock(const protocol::TableRecord& table, std::optional<int> players, std::size_t slot);
    void fitExtent();

    void join(const protocol::TableRecord& table);

    Visit& visit_;
    TabStrip* tabs_ = nullptr;
    int tab_ = openGames;
    /// Made anew each time that a tab is drawn. It owns that drawing's timers and requests.
    Handle<ScrollPane> lobbySlider_;
    Handle<Sprite> loader_;
    /// From top to bottom.
    std::vector<TableBlock*> onlineTables_;
    /// The newest request to merge, which alone is listened to.
    Request merge_;
};

}  // namespace brambek::lobby
