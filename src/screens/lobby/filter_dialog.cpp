/*
 * Lets the player choose which tables the lobby looks for, with controls that write to the
 * settings as they are used. The visit's filter is left alone until finish(), which reads the
 * settings back into it and asks for a new search. Both the apply and the close button end there,
 * but only apply turns the session's filter on. A reset stores a fresh filter and opens the dialog
 * anew in place of updating each control.
 */
#include "screens/lobby/filter_dialog.h"

#include "screens/common/lobby_events.h"
#include "screens/lobby/bet_slider.h"
#include "screens/lobby/option_controls.h"
#include "screens/lobby/option_pictures.h"
#include "screens/lobby/stored_options.h"
#include "screens/lobby/visit.h"
#include "screens/setup/trump_picker.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "toolkit/dialog.h"

namespace brambek::lobby {
namespace {

constexpr float column = 205;
constexpr float upperRow = -42;
constexpr float lowerRow = 128;
/// These two are measured from the centre of a well.
constexpr Vec2 headingAt{0, -58};
constexpr Vec2 switchOffset{66, 17};

class FilterDialog : public Dialog {
public:
    FilterDialog(Game& game, Visit& visit)
        : Dialog(game), visit_(visit), marks_(filterMarks(game.settings.getNumberSecured("balance"))) {
        // This goes out again after a reset, because that builds a second dialog.
        game.eventDispatcher.dispatch(DisconnectFromTheSecondChannel{});
        const protocol::LobbyFilter filter = storedFilter(game.settings);
        addPicture({.image = "images/big-popup-918x679"});
        addTitle("bet_in_the_game", {0, -262}, 600);
        addBetRange(filter);

        View& decks = addWell({-column, upperRow}, "number_of_cards");
        // Unlike a choice between two values, each switch has a key of its own, so both decks can
        // be on, or neither.
        addSwitch(decks, -1, OptionSwitch::deck(24), filterKey::card24, filter.card24);
        addSwitch(decks, 1, OptionSwitch::deck(32), filterKey::card32, filter.card32);

        View& leads = addWell({column, upperRow}, "card_of_first_turn");
        addSwitch(leads, -1, OptionSwitch::firstCard(game, jackLeads), filterKey::firstTurnJack, filter.firstTurnJack);
        addSwitch(leads, 1, OptionSwitch::firstCard(game, aceLeads), filterKey::firstTurnAce, filter.firstTurnAce);

        addWell({-column, lowerRow})
            .add<setup::TrumpPicker>(game, setup::TrumpPickerSpec{.activeSetting = filterKey::permanentTrumpActive,
                                                                  .suitSetting = filterKey::permanentTrump,
                                                                  .label = "permanent_trump",
                                                                  .boxAt = {-125, -40},
                                                                  .suitsAt = {0, 34},
                                                                  .suitSpacing = 80,
                                                                  .isFilter = true});
        addWell({column, lowerRow}, "points_to_win")
            .add<PointsPicker>(game, filterKey::pointsToWin, filter.gamePointsToWin, Vec2{0, switchOffset.y},
                               PointsPicker::Others::faint);
        addButtons();
    }

private:
    void addBetRange(const protocol::LobbyFilter& filter) {
        auto& slider = add<BetSlider>(game, BetSliderSpec{.marks = marks_,
                                                          .bets = {filter.betMin, filter.betMax},
                                                          .at = {0, -164},
                                                          .track = "images/netplay/filter-track",
                                                          .length = 720,
                                                          .plain = Color::hex(0x7E8C8D)});
        // The handles may have crossed, and taking the lower and the higher mark keeps betMin from
        // exceeding betMax. No limit is given to this slider, so all its marks can be reached
        // whatever the balance.
        slider.changed.connect(*this, [this, &slider] {
            game.settings.setSetting(filterKey::betMin, slider.lowest());
            game.settings.setSetting(filterKey::betMax, slider.highest());
        });
    }

    View& addWell(Vec2 at, std::string_view heading = {}) {
        View& well = addView(at);
        well.addPicture({.image = "images/netplay/filter-well"});
        if (!heading.empty()) well.addTitle(heading, headingAt, 340, 21);
        return well;
    }

    // Adds a tile that turns its own setting on and off. The side is -1 for left and 1 for right,
    // which puts the tile at -66 or 66.
    void addSwitch(View& well, float side, const OptionSwitch::Pictures& pictures, std::string_view key, bool isOn) {
        // The callback is made before its tile exists, so it keeps the place that the tile is
        // about to take in switches_. This holds as long as nothing else is added to the list
        // before the push_back below. The current state lives in the callback's own copy of isOn,
        // which is why it is mutable.
        const auto toggle = [this, key, index = switches_.size(), isOn]() mutable {
            isOn = !isOn;
            game.settings.setSetting(key, isOn ? 1 : 0);
            switches_[index]->setOn(isOn);
        };
        const Vec2 at{side * switchOffset.x, switchOffset.y};
        switches_.push_back(&well.add<OptionSwitch>(game, pictures, at, isOn, toggle));
    }

    void addButtons() {
        addButton({.image = "images/netplay/apply-btn",
                   .label = "apply_filter",
                   .at = {0, 260},
                   .labelAt = {20, -2},
                   .labelWidth = 190,
                   .silent = true,
                   .once = true},
                  [this] {
                      // Set before finish(), so that the flag already holds when FindGames goes
                      // out.
                      game.session.useFilterForOnline = true;
                      finish();
                  });
        Button& reset = addButton({.image = "images/netplay/reset-btn", .at = {220, 260}, .silent = true},
                                  [this] { resetFilter(); });
        Button& exit = addCloseButton({.image = "images/netplay/close-btn", .at = {432, -314}, .silent = true},
                                      [this] { finish(); });
        // The first press of reset or close bars both buttons. Apply does not set this flag, since
        // it has its own limit of one press.
        reset.mayPress = exit.mayPress = [this] { return !std::exchange(isLeaving_, true); };
    }

    void finish() {
        // The callback holds the game and the visit but not the dialog, so it does not depend on
        // the dialog still being there when it runs. The search comes last, after the visit has
        // the new filter.
        close([&game = game, &visit = visit_] {
            visit.onlineFilter = storedFilter(game.settings);
            game.eventDispatcher.dispatch(FindGames{});
        });
    }

    void resetFilter() {
        // Apply leaves isLeaving_ unset, so a reset can still be pressed while the dialog is
        // closing, and would open it again.
        if (isClosing()) return;
        // Removed without close(), so no search starts. The visit keeps its former filter until
        // the new dialog is finished.
        remove();
        // Only the bet range is named, and the other fields take their defaults. With a balance of
        // 1,000,000 the marks are 500, 5,000 and so on up to 1,000,000, so the range becomes 500
        // to 1,000,000.
        storeFilter(game.settings, {.betMin = marks_.front(), .betMax = marks_.back()});
        // Its fade-in is cut short, so that only the controls are seen to change.
        openDialog<FilterDialog>(game, visit_).cancelTransitions();
    }

    Visit& visit_;
    // Shared by the slider and the reset, so that a reset range spans the whole track.
    const BetMarks marks_;
    std::vector<OptionSwitch*> switches_;
    bool isLeaving_ = false;
};

}  // namespace

void showFilter(Game& game, Visit& visit) {
    openDialog<FilterDialog>(game, visit);
}

}  // namespace brambek::lobby
