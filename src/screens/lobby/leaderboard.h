/// The left half of the lobby: the rankings of today, of the season and of all time.
#pragma once

#include "services/lobby_api.h"
#include "toolkit/view.h"

namespace brambek::lobby {

class TabStrip;

/// Its origin is the centre of the board.
class LeaderboardView : public View {
public:
    LeaderboardView(Game& game, Vec2 at, Callback onEditNickname);

private:
    void addHeaders();
    void addTabs();
    void labelTabs();
    void drawTab(int tab);
    void requestPage(int page);
    void showLeaderboard(const std::optional<Leaderboard>& board);
    void addRow(const LeaderboardRow& row, std::string_view place, float line);

    TabStrip* tabs_ = nullptr;
    Label* scoreHeader_ = nullptr;
    /// The rows, or the loader while they are awaited.
    View* rows_ = nullptr;
    LeaderboardType type_ = LeaderboardType::seasons;
    int page_ = 1;
    Request request_;
};

}  // namespace brambek::lobby
