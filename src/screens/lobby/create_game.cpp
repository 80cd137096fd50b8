/*
 * Builds the page from the stored table options and writes changes back to the settings as they
 * are made, so that createTable() can read the options from there. Two values take another way:
 * the bet comes from the slider, and the PIN is kept in the visit. The balance is read once, when
 * the page opens, and bounds both the slider and the final check. Leaving is guarded by one flag
 * that the create and back buttons share, and that a refusal releases.
 */
#include "screens/lobby/create_game.h"

#include "base/numbers.h"
#include "screens/common/page.h"
#include "screens/lobby/bet_slider.h"
#include "screens/lobby/option_controls.h"
#include "screens/lobby/option_pictures.h"
#include "screens/lobby/stored_options.h"
#include "screens/lobby/visit.h"
#include "screens/lobby/waiting_room.h"
#include "screens/setup/appearance_previews.h"
#include "screens/setup/options_window.h"
#include "screens/setup/pin_pad.h"
#include "screens/setup/trump_picker.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "toolkit/checkbox.h"
#include "toolkit/custom_popup.h"
#include "toolkit/dialog.h"

namespace brambek::lobby {
namespace {

constexpr float column = 318;
constexpr float upperRow = -34;
constexpr float lowerRow = 150;
constexpr float buttonsLine = 324;
/// These two are measured from the centre of a well.
constexpr Vec2 headingAt{0, -62};
constexpr Vec2 switchOffset{62, 18};

/// One of the two values of a setting.
struct Choice {
    // Written to the setting when the tile is chosen, and compared with the stored value to tell
    // which tile is on.
    int value;
    OptionSwitch::Pictures pictures;
};

class CreateGamePage : public Dialog {
public:
    CreateGamePage(Game& game, Visit& visit)
        : Dialog(game, {.darkness = 0}), visit_(visit), balance_(game.settings.getNumberSecured("balance")) {
        // A PIN left from an earlier opening would otherwise close the new table while the box
        // stands unticked.
        visit.onlineCreateGamePass.clear();
        const protocol::TableOptions stored = storedTableOptions(game.settings);
        addPageBackground(*this, "images/netplay/bg2.jpg");
        addPageHeader(*this, "create_game");
        addPicture({.image = "images/netplay/create-board", .at = {0, 4}});
        addBet(stored.bet);

        addSwitches(addWell({-column, upperRow}, "number_of_cards_small"), createKey::cards, stored.cards,
                    {24, OptionSwitch::deck(24)}, {32, OptionSwitch::deck(32)});
        addSwitches(addWell({0, upperRow}, "card_of_first_turn_small"), createKey::firstTurn, stored.firstTurn,
                    {jackLeads, OptionSwitch::firstCard(game, jackLeads)},
                    {aceLeads, OptionSwitch::firstCard(game, aceLeads)});
        addWell({column, upperRow}, "points_to_win_small")
            .add<PointsPicker>(game, createKey::pointsToWin, stored.pointsToWin, Vec2{0, switchOffset.y},
                               PointsPicker::Others::greyed);

        addTrump(addWell({-column, lowerRow}));
        addAdmission(addWell({0, lowerRow}));
        addWell({column, lowerRow}).add<setup::AppearancePreviews>(game, Vec2{0, 12}, 126.0f).setScale(0.75f);
        addButtons();
    }

private:
    View& addWell(Vec2 at, std::string_view heading = {}) {
        View& well = addView(at);
        well.addPicture({.image = "images/netplay/create-well"});
        if (!heading.empty()) well.addTitle(heading, headingAt, 270, 23);
        return well;
    }

    void addBet(std::int64_t stored) {
        // A stored bet that the balance no longer covers falls back to the lowest one. The slider
        // may still show another value than the stored one, because its marks move with the
        // balance. At 100,000,000 they begin 500, 25,000, 50,000, so a stored 10,000 comes out as
        // 500.
        slider_ = &add<BetSlider>(game, BetSliderSpec{.marks = createGameMarks(balance_),
                                                      .bets = {stored <= balance_ ? stored : protocol::lowestBet},
                                                      .limit = balance_,
                                                      .at = {0, -164},
                                                      .track = "images/netplay/create-track",
                                                      .length = 840,
                                                      .plain = Color::hex(0xBEB0A5)});
        slider_->changed.connect(*this, [this] { game.settings.setSetting(createKey::bet, slider_->lowest()); });
    }

    // Two tiles that act as one choice. A press stores its value and emits switched_, upon which
    // each tile compares the setting with its own value. The signal is shared by both pairs on the
    // page, but a press in one leaves the other as it was, since every tile reads its own key. If
    // 32 is pressed while 24 is on, the setting becomes 32, the first tile goes off and the second
    // on.
    void addSwitches(View& well, std::string_view key, int chosen, const Choice& left, const Choice& right) {
        for (const Choice* choice : {&left, &right}) {
            // Taken by value for the callbacks, because the choices are temporaries of the
            // constructor's call and are gone by the time of a press.
            const int value = choice->value;
            const Vec2 at{choice == &left ? -switchOffset.x : switchOffset.x, switchOffset.y};
            auto& tile = well.add<OptionSwitch>(game, choice->pictures, at, value == chosen, [this, key, value] {
                game.settings.setSetting(key, value);
                switched_.emit();
            });
            // The value passed as chosen serves as the fallback, so until the key has been stored
            // the tile that was on at first stays on.
            switched_.connect(
                tile, [this, &tile, key, value, chosen] { tile.setOn(game.settings.getInt(key, chosen) == value); });
        }
    }

    void addTrump(View& well) {
        auto& picker =
            well.add<setup::TrumpPicker>(game, setup::TrumpPickerSpec{.activeSetting = createKey::permanentTrumpActive,
                                                                      .suitSetting = createKey::permanentTrump,
                                                                      .label = "permanent_trump",
                                                                      .boxAt = {-134, -44},
                                                                      .suitsAt = {0, 42},
                                                                      .suitSpacing = 78});
        picker.setScale(0.86f);
    }

    // The tick itself is not stored. What closes the table is the PIN in the visit, which stays
    // empty until the panel hands one back.
    void addAdmission(View& well) {
        CheckboxSpec row{.label = "closed_game_small", .at = {-115, -38}, .scale = 0.86f, .fontSize = 21};
        Checkbox& isPrivate = well.addCheckbox(row, [this](bool ticked) {
            // Cleared on either change: unticking drops the PIN, and ticking again starts without
            // the former one.
            visit_.onlineCreateGamePass.clear();
            if (!ticked) return;
            setup::passPanel(game, *this, [this](const std::string& pin) { visit_.onlineCreateGamePass = pin; });
        });
        // Sent from outside the page, this takes back the tick together with any PIN, so that the
        // two cannot disagree.
        game.eventDispatcher.on<setup::RemoveCheckboxFromPrivateGame>(isPrivate, [this, &isPrivate] {
            visit_.onlineCreateGamePass.clear();
            isPrivate.setChecked(false);
        });

        row.label = "trusted_players";
        // The same spec serves the second row, mirrored about the centre of the well from -38 to
        // 38.
        row.at.y = -row.at.y;
        Checkbox& trusted = well.addCheckbox(row, {});
        trusted.alpha = 0.5f;
        trusted.isLocked = true;
    }

    void addButtons() {
        ButtonSpec back = pageBackButton(game.stage);
        back.silent = true;
        addButton({.image = "images/netplay/help-btn", .at = {-back.at.x, back.at.y}}, [this] { showHelp(); });
        addButton({.image = "images/netplay/adv-settings-btn", .at = {-226, buttonsLine}, .silent = true},
                  [this] { setup::showAdditionalOptions(game); });
        Button& create =
            addButton({.image = "images/netplay/create-btn", .label = "create", .at = {0, buttonsLine}, .silent = true},
                      [this] { createTable(); });
        Button& exit = addCloseButton(back, {});
        // Asking changes the answer: the first press of either button gets true and sets the flag,
        // and further presses of both are turned down. A double tap thus cannot create two tables,
        // or create one while going back.
        create.mayPress = exit.mayPress = [this] { return !std::exchange(isLeaving_, true); };
    }

    void showHelp() {
        // The tier becomes part of the translation key, so a value outside the known tiers is
        // brought to the nearest one.
        const int tier = std::clamp(game.player.premiumType, noPremium, eliteTier);
        showCustomPopup(game, translate("stake_premium_type_notification" + toText(tier)));
    }

    // Both checks come before the page is removed, so that a refusal leaves it standing with its
    // choices intact.
    void createTable() {
        protocol::TableOptions options = storedTableOptions(game.settings);
        // The slider is asked, not the settings, because the stored bet changes only when the
        // handle is let go. Until then it may be one that the page does not show.
        options.bet = slider_->lowest();
        options.pass = visit_.onlineCreateGamePass;

        if (!game.session.serverIsOnline) return refuse("technical_maintenance");
        // The slider cannot rule this out, since its handle rests on the first mark even when that
        // is too dear. With a balance of 300 it stands at 500, and the table is refused here.
        if (balance_ < options.bet) return refuse("not_enough_vadudezezur_to_create_the_game");
        remove();
        showOpponentSearch(game, visit_, options);
    }

    void refuse(std::string_view reason) {
        // The press that led here has set the flag, and without this neither create nor back would
        // work again.
        isLeaving_ = false;
        showCustomPopup(game, translate(reason));
    }

    Visit& visit_;
    /// As it was when the page opened.
    const std::int64_t balance_;
    BetSlider* slider_ = nullptr;
    Signal<> switched_;
    bool isLeaving_ = false;
};

}  // namespace

void showCreateGame(Game& game, Visit& visit) {
    openDialog<CreateGamePage>(game, visit);
}

}  // namespace brambek::lobby
