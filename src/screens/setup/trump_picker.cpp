/*
 * Shows four suits beside a tick box and keeps both in step with two settings. A tap ends in
 * `setActive` or `choose`, which store the value, fade the pictures to the new state and then emit
 * `changed`. Each suit is a stack of three pictures, of which `showChoice` leaves one visible.
 */
#include "screens/setup/trump_picker.h"

#include <array>

#include "shell/settings.h"
#include "toolkit/checkbox.h"
#include "toolkit/press.h"

namespace brambek::setup {
namespace {

struct SuitName {
    int suit;
    std::string_view name;
};

// Listed from left to right as on the screen; the number is the value that is stored.
constexpr std::array<SuitName, 4> screenOrder{{{2, "hearts"}, {3, "clubs"}, {1, "diamonds"}, {4, "spades"}}};
constexpr Effect greyed = Effect::inactive(0.2f, -0.1f);
constexpr float dimmedAlpha = 0.4f;
constexpr int switchTime = 500;
constexpr int chooseTime = 200;

void fade(Node& node, float alpha, int time) {
    // An older fade must not go on working against the new target.
    node.cancelTransitions();
    if (time == 0) {
        node.alpha = alpha;
    } else {
        node.animate({.time = time, .alpha = alpha});
    }
}

}  // namespace

TrumpPicker::TrumpPicker(Game& game, const TrumpPickerSpec& spec)
    : View(game),
      spec_(spec),
      suit_(game.settings.getInt(spec.suitSetting)),
      box_(addCheckbox(
          {.label = spec.label, .at = spec.boxAt, .checked = game.settings.getNumber(spec.activeSetting) != 0},
          [this](bool ticked) { setActive(ticked); })),
      suits_(addView(spec.suitsAt)) {
    // The places -1.5, -0.5, 0.5 and 1.5 centre the row: with a spacing of 60 the suits lie at x
    // -90, -30, 30 and 90.
    for (float place = -1.5f; const auto& [suit, name] : screenOrder) addSuit(suit, name, place++ * spec.suitSpacing);
    // Needs the buttons to exist already. A time of 0 sets the first state without a fade.
    showChoice(0);
    restack();
}

bool TrumpPicker::isActive() const {
    return box_.isChecked();
}

void TrumpPicker::addSuit(int suit, std::string_view name, float x) {
    View& view = suits_.addView({x, 0});
    const auto addLook = [&](std::string_view ending, Effect effect) {
        Picture& look = view.addSheetFrame("masti", "trump-" + std::string(name).append(ending));
        look.effect = effect;
        return &look;
    };
    buttons_.push_back({.suit = suit,
                        .view = &view,
                        .unchosen = addLook("-def", spec_.isFilter ? Effect{} : greyed),
                        .chosenButOff = addLook("-checked", greyed),
                        .chosen = addLook("-checked", {})});
    onRelease(view, [this, suit] { choose(suit); });
}

void TrumpPicker::setActive(bool active) {
    game.settings.setSetting(spec_.activeSetting, active ? 1 : 0);
    showChoice(switchTime);
    changed.emit();
}

void TrumpPicker::choose(int suit) {
    suit_ = suit;
    game.settings.setSetting(spec_.suitSetting, suit);
    if (!spec_.isFilter) {
        game.settings.setSetting(spec_.activeSetting, 1);
        // Has to come before `showChoice`, which reads the state of the box to choose between grey
        // and colour.
        box_.setChecked(true);
    }
    showChoice(chooseTime);
    restack();
    changed.emit();
}

void TrumpPicker::showChoice(int time) {
    const bool inColour = isActive() || spec_.isFilter;
    for (const SuitButton& button : buttons_) {
        // With the box off and suit 2 stored, hearts shows `chosenButOff` and the others
        // `unchosen`. With suit 0 all four are unchosen.
        const bool isChosen = button.suit == suit_;
        fade(*button.unchosen, isChosen ? 0 : 1, time);
        fade(*button.chosenButOff, isChosen && !inColour ? 1 : 0, time);
        fade(*button.chosen, isChosen && inColour ? 1 : 0, time);
    }
    if (spec_.isFilter) fade(suits_, isActive() ? 1 : dimmedAlpha, time);
}

// The buttons overlap, and lie the deeper the further they are from the chosen one.
void TrumpPicker::restack() {
    const auto chosen = std::ranges::find(buttons_, suit_, &SuitButton::suit);
    for (auto left = buttons_.begin(); left != chosen; ++left) left->view->toFront();
    // Runs from the right end down to the chosen button, which so comes out on top. With clubs
    // chosen the order of raising is hearts, spades, diamonds, clubs. If no suit matches, `chosen`
    // is the end, and the first loop alone raises all four from left to right.
    for (auto right = buttons_.end(); right != chosen;) (--right)->view->toFront();
}

}  // namespace brambek::setup
