/*
 * Shows the first team's tricks and card points, each as a number beside an icon. Both read 0
 * until updatePointsBribes is given a deal; it reads the totals from that deal and adds nothing up
 * between calls.
 */
#include "screens/table/view/counters.h"

#include "base/numbers.h"

namespace brambek::table {

// Embossed, the score stands 90 to the right of the tricks, with its number at 90 + 20 = 110;
// otherwise it stands 90 to the left.
Counters::Counters(Game& game, Vec2 at, Look look)
    : View(game),
      bribes_(addCounter("images/bribe", {35, 32}, 0, 25)),
      score_(addCounter("images/score", {20, 30}, look == Look::embossed ? 90 : -90, 20)) {
    moveTo(at);
    if (look != Look::embossed) return;
    for (Label* count : {&bribes_, &score_}) {
        count->fill = Color::hex(0xFFF7E7);
        count->shadow.reset();
        count->emboss.emplace();
    }
}

Label& Counters::addCounter(std::string_view icon, Vec2 iconSize, float x, float gap) {
    addPicture({.image = icon, .at = {x, 0}, .size = iconSize});
    return addLabel({.text = "0",
                     .at = {x + gap, 0},
                     .size = 28,
                     .font = PTSERIF,
                     .color = Color::hex(0xD9BB88),
                     .anchor = anchor::left,
                     .shadow = Text::Shadow{{2, 2}, Color::grey(0, 0.8f)}});
}

void Counters::updatePointsBribes(const rules::Deal& deal) {
    bribes_.setText(toText(deal.tricksOf(Team::one)));
    score_.setText(toText(cardPoints(deal.takenBy(Team::one))));
}

}  // namespace brambek::table
