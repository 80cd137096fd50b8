/*
 * Draws the options of a table as layers whose alpha shows the choice, so a change is a fade and
 * no picture is replaced. OptionSwitch leaves the state to its owner, who must call setOn for the
 * look to change, whereas PointsPicker writes its setting itself.
 */
#include "screens/lobby/option_controls.h"

#include "screens/lobby/option_pictures.h"
#include "shell/settings.h"

namespace brambek::lobby {
namespace {

constexpr Vec2 tickAt{38, 34};
/// A cup's handles reach 50 from its middle: at this size and pitch those of neighbours stay 8 apart.
constexpr float cupScale = 0.9f;
constexpr float cupPitch = 98;
constexpr float faintAlpha = 0.4f;

}  // namespace

OptionSwitch::Pictures OptionSwitch::deck(int cards) {
    return {deckPicture(cards, true), deckPicture(cards, false)};
}

OptionSwitch::Pictures OptionSwitch::firstCard(const Game& game, int firstTurn) {
    return {firstCardPicture(game.translation, firstTurn, true), firstCardPicture(game.translation, firstTurn, false)};
}

OptionSwitch::OptionSwitch(Game& game, const Pictures& pictures, Vec2 at, bool isOn, Callback onTap)
    : Button(game, {.image = pictures.off, .silent = true}, std::move(onTap)), lit_(addView()) {
    moveTo(at);
    lit_.addPicture({.image = pictures.on});
    lit_.addPicture({.image = "images/netplay/galka", .at = tickAt});
    lit_.alpha = isOn ? 1 : 0;
}

void OptionSwitch::setOn(bool isOn) {
    lit_.animate({.time = transitionSpeed, .alpha = isOn ? 1 : 0});
}

// The setting's name is kept as a view, so its text must outlive the picker.
PointsPicker::PointsPicker(Game& game, std::string_view setting, int chosen, Vec2 at, Others others)
    : View(game), setting_(setting), others_(others) {
    moveTo(at);
    // The places -1, 0 and 1 put the cups at x = -98, 0 and 98.
    for (float place = -1; const int points : {6, 8, 12}) {
        const std::string image = cupPicture(points);
        View& cup = addView({place++ * cupPitch, 0});
        cup.setScale(cupScale);
        if (others == Others::greyed) cup.addPicture({.image = image, .effect = Effect::inactive()});
        cups_.push_back({points, &cup, &cup.addPicture({.image = image, .alpha = litAlpha(points == chosen)})});
        onRelease(cup, [this, points] { choose(points); });
    }
    // Raised only after the loop, or the cups added later would cover it. If chosen is none of the
    // three, no cup is lit or raised.
    if (const auto cup = std::ranges::find(cups_, chosen, &Cup::points); cup != cups_.end()) cup->view->toFront();
}

float PointsPicker::litAlpha(bool isChosen) const {
    if (isChosen) return 1;
    // At 0 the greyed picture beneath shows through, while faint has no such picture and dims the
    // cup itself.
    return others_ == Others::faint ? faintAlpha : 0;
}

void PointsPicker::choose(int points) {
    game.settings.setSetting(setting_, points);
    for (const Cup& cup : cups_) {
        cup.lit->animate({.time = transitionSpeed, .alpha = litAlpha(cup.points == points)});
        if (cup.points == points) cup.view->toFront();
    }
}

}  // namespace brambek::lobby
