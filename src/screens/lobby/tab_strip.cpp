/*
 * Draws a row of tabs centred on the strip's own position and reports taps by tab number. The look
 * changes only through `select`, which the owner calls.
 */
#include "screens/lobby/tab_strip.h"

#include "base/numbers.h"

namespace brambek::lobby {
namespace {

constexpr float tabHeight = 66;
constexpr float labelLine = 4;
constexpr float unselectedAlpha = 0.4f;

}  // namespace

TabStrip::TabStrip(Game& game, const TabStripSpec& spec, const std::function<void(int)>& onTap) : View(game) {
    moveTo(spec.at);
    for (int number = 1; number <= spec.tabs; ++number) {
        tabs_.push_back({&addPicture({.image = std::string(spec.image) + toText(number)})});
    }
    // Half the total spread to the left: 4 tabs at a pitch of 100 start at -150 and end at 150.
    Vec2 at{-spec.pitch * static_cast<float>(spec.tabs - 1) / 2, labelLine};
    for (int number = 1; Tab & tab : tabs_) {
        tab.label = &addView(at);
        addTapArea(at, {spec.tabWidth, tabHeight}, std::bind_front(onTap, number++));
        at.x += spec.pitch;
    }
}

void TabStrip::select(int tab) {
    // A number outside the range hides every strip and dims every label.
    for (int number = 1; const auto& [strip, label] : tabs_) {
        strip->isVisible = number++ == tab;
        label->alpha = strip->isVisible ? 1 : unselectedAlpha;
    }
}

}  // namespace brambek::lobby
