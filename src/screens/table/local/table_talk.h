#pragma once
/// When the computer players get to speak: remarks that keep a distance and yield to windows, and stories.

#include "screens/table/local/remarks.h"
#include "screens/table/local/setup.h"
#include "screens/table/view/table_view.h"

namespace brambek::table {

class TableTalk {
public:
    /// Its timers belong to `timers`.
    TableTalk(TableView& view, const Setup& setup, const Owner& timers);

    void showIngameDialog(const std::optional<Remark>& remark);
    void announceTrump(Seat speaker, Suit trump, int delay);
    /// Shows `text` at once, whether or not remarks are switched on.
    void showDialog(Seat speaker, std::string_view text, int time);

    /// Has an opponent nag after a while, unless it is stopped or started anew before.
    void startIdleReminder();
    void stopIdleReminder();

    Remarks remarks;

private:
    Seat anOpponent() const;

    Game& game_;
    TableView& view_;
    const Setup& setup_;
    const Owner& timers_;
    std::optional<double> lastTime_;
    TimerId idleReminder_{};
    PerSeat<Handle<View>> bubbles_;
};

}  // namespace brambek::table
