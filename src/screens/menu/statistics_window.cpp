/*
 * Shows two counters from the settings and their sum in three columns, with one button to reset
 * them and one to close. The counts are read once, while the window is built, so its labels don't
 * follow later changes. That is why a reset closes the window instead of staying on it.
 */
#include "screens/menu/statistics_window.h"

#include "base/numbers.h"
#include "screens/menu/menu_window.h"
#include "shell/analytics.h"
#include "shell/settings.h"

namespace brambek::menu {
namespace {

constexpr float columnWidth = 120;

class StatisticsWindow : public Dialog {
public:
    explicit StatisticsWindow(Game& game) : Dialog(game, menuWindow) {
        addPicture({.image = "images/small-popup-486x335", .at = {0, -24}});
        addTitle("statistics_title", {0, -134}, 380, 45).fill = headingColor;
        addPicture({.image = "images/sep", .at = {0, -59}, .size = Vec2{440, 2}});

        const std::int64_t wins = game.settings.getInt("wins");
        const std::int64_t loses = game.settings.getInt("loses");
        addColumn(-165, "statistics_wins", wins);
        addColumn(-15, "statistics_loses", loses);
        // The total isn't stored but derived: 12 wins and 8 loses show 20. So a reset has only two
        // settings to clear.
        addColumn(140, "statistics_total", wins + loses);

        addAnswer(-110, "statistics_reset", [this] { reset(); });
        addAnswer(110, "statistics_close", [this] { close(); });
        onBack([this] { close(); });
    }

private:
    void addColumn(float x, std::string_view label, std::int64_t count) {
        addTitle(label, {x, -79}, columnWidth, 20).fill = Color::hex(0xE0D2C0);
        addLabel({.text = toText(count),
                  .at = {x, -19},
                  .size = 30,
                  .font = PTSERIF,
                  .color = Color::hex(0xCA924A),
                  .maxWidth = columnWidth});
    }

    /// Unlike other buttons, these act at the release itself.
    void addAnswer(float x, std::string_view label, Callback action) {
        Button& button =
            addButton({.image = "images/btn-def", .label = label, .at = {x, 66}, .size = Vec2{195, 66}}, {});
        // This must come before `onRelease`, or the removal could take the new listener away too.
        // The action given to `addButton` is empty, so the real one runs only from the handler
        // below, which also plays the click itself.
        button.removeTouchListeners();
        onRelease(button, [this, action = std::move(action)] {
            playClick();
            action();
        });
    }

    void reset() {
        game.settings.setSetting("wins", 0);
        game.settings.setSetting("loses", 0);
        // The columns still show the old counts at this point, and nothing here redraws them.
        close();
    }
};

}  // namespace

void showStatistics(Game& game) {
    game.analytics.logEvent("clickShowStatistics");
    openDialog<StatisticsWindow>(game);
}

}  // namespace brambek::menu
