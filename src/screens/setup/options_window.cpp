/*
 * Keeps the option rows of offline and online matches in two constant tables and shows either of
 * them in the same window. Each entry function picks a table and returns the dialog it has opened,
 * so that the caller can connect to its signals. The list gets the rows as data, which means that
 * an option is added by adding a row.
 */
#include "screens/setup/options_window.h"

#include <array>

#include "screens/common/option_list.h"
#include "shell/analytics.h"
#include "toolkit/dialog.h"

namespace brambek::setup {
namespace {

using namespace option;

// The first argument of a radio or checkbox row is the name of a stored setting, so renaming it,
// odd spelling included, would lose what players have chosen. Radio rows with the same name are
// the alternatives for one setting, told apart by their number. The retake rows run 1, 2, 4, 5, 3:
// the number belongs to the name and not to the position.
constexpr std::array offlineOptions{
    radio("first_turn_card", 1, "jack_first_turn"),
    radio("first_turn_card", 2, "ace_first_turn"),
    sep,
    title("help_and_visualization"),
    checkbox("old_animaton_and_card_layout"),
    checkbox("turn_color_indicator"),
    checkbox("show_hints"),
    checkbox("remove_by_click"),
    sep,
    radio("points_go_to", 0, "points_go_to_losers"),
    radio("points_go_to", 1, "points_go_to_winners"),
    sep,
    checkbox("bots_comments"),
    checkbox("tell_stories"),
    sep,
    title("lucy"),
    radio("lucy_setting", 1, "lucy_setting1"),
    radio("lucy_setting", 2, "lucy_setting2"),
    radio("lucy_setting", 3, "lucy_setting3"),
    sep,
    title("retakes"),
    checkbox("retake_type1", "retake_type_short1"),
    checkbox("retake_type2", "retake_type_short2"),
    checkbox("retake_type4", "retake_type_short4"),
    checkbox("retake_type5", "retake_type_short5"),
    checkbox("retake_type3", "retake_type_short3"),
    sep,
    title("shuffling"),
    radio("deck_sort_type", 0, "deck_shuffle0"),
    radio("deck_sort_type", 1, "deck_shuffle1"),
    radio("deck_sort_type", 2, "deck_shuffle2"),
};

// These rows write settings of their own but share many translation keys with the offline table.
// Choosing `lucy_setting2` here leaves the offline `lucy_setting` alone, whereas a new wording of
// that key shows in both windows.
constexpr std::array onlineOptions{
    checkbox("onlineCreateGameDisableChat", "disable_chat"),
    checkbox("onlineCreateGameHideScore", "hide_score"),
    sep,
    checkbox("onlineCreateGameHideRemainingCards", "hide_remaining_cards_desc"),
    sep,
    checkbox("onlineCreateGameRandomSeating", "random_seating_desc"),
    sep,
    title("old_mode"),
    checkbox("onlineCreateGameOldMode", "old_mode_desc"),
    sep,
    title("retakes"),
    checkbox("onlineCreateGameRetakeType1", "retake_type_short1"),
    checkbox("onlineCreateGameRetakeType2", "retake_type_short2"),
    checkbox("onlineCreateGameRetakeType4", "retake_type_short4"),
    checkbox("onlineCreateGameRetakeType5", "retake_type_short5"),
    checkbox("onlineCreateGameRetakeType3", "retake_type_short3"),
    sep,
    title("lucy"),
    radio("onlineCreateGameLucySetting", 1, "lucy_setting1"),
    radio("onlineCreateGameLucySetting", 2, "lucy_setting2"),
    radio("onlineCreateGameLucySetting", 3, "lucy_setting3"),
    sep,
    title("shuffling"),
    radio("onlineCreateGameDeckSortType", 0, "deck_shuffle0"),
    radio("onlineCreateGameDeckSortType", 1, "deck_shuffle1"),
    radio("onlineCreateGameDeckSortType", 2, "deck_shuffle2"),
};

class OptionsWindow : public Dialog {
public:
    // A span does not own its rows. Both callers pass constant arrays that live as long as the
    // program, and a temporary array would not be a fit replacement.
    OptionsWindow(Game& game, std::span<const OptionRow> rows, Callback onClose = {})
        : Dialog(game, {.darkness = 0.5f}) {
        addPicture({.image = "images/narrow-popup.png", .at = {0, 10}});
        addTitle("add_settings", {0, -278}, 330, 35).fill = Color::hex(0xBF9D6E);
        addPicture({.image = "images/sep", .at = {0, -234}, .size = Vec2{370, 2}});
        add<OptionList>(game, Vec2{0, 43}, 550, 50, rows);
        addCloseButton({.image = "images/close-button", .at = {205, -278}}, [this, onClose = std::move(onClose)] {
            // The callback is optional, and the online window passes none. It runs before the
            // window starts to close, and only from this button.
            if (onClose) onClose();
            close();
        });
    }
};

}  // namespace

Dialog& startGameAdditionalOptions(Game& game) {
    return openDialog<OptionsWindow>(game, offlineOptions,
                                     [&game] { game.analytics.logEvent("closeAdditionalSettings"); });
}

Dialog& showAdditionalOptions(Game& game) {
    return openDialog<OptionsWindow>(game, onlineOptions);
}

}  // namespace brambek::setup
