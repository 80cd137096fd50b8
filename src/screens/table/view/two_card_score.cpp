/*
 * Draws a team's match points as a column of two marker cards. The score picks a row of the table,
 * and the row says which cards lie open and how far the front one is drawn off the back one.
 */
#include "screens/table/view/two_card_score.h"

#include <algorithm>

namespace brambek::table {
namespace {

constexpr float columnX = 75;
constexpr float backCardY = -65;
constexpr float markerScale = 0.87f;

struct Marking {
    int points;
    bool backOpen;
    bool frontOpen;
    /// How far the front card lies below the back card; absent when it is taken away.
    std::optional<float> drop;
};

/// The last one also stands for every higher score.
constexpr std::array<Marking, 7> markings{{
    {0, false, false, 0},
    {2, true, false, 75},
    {4, true, false, 150},
    {6, true, false, std::nullopt},
    {8, true, true, 75},
    {10, true, true, 150},
    {12, true, true, 227},
}};

}  // namespace

Group& showGlobalResults(View& parent, const CardsView& cards, int points, Team team) {
    // The search leaves out the last row, so a score it does not find gives the end iterator,
    // which is that last row: 14 is drawn like 12.
    const Marking& marking = *std::ranges::find(markings.begin(), markings.end() - 1, points, &Marking::points);
    Group& column = parent.newGroup({team == Team::one ? -columnX : columnX, backCardY});
    const auto addMarker = [&](Card card, bool open, float y) {
        auto& object = column.add<CardObject>(parent.game, card, cards.deck(), cards.cardStyle());
        object.place({{0, y}, 0, markerScale});
        object.changeCardShadowType(CardObject::Shadow::bot);
        if (open) object.openCard(Seat::one, true);
    };
    const rules::MarkerCards markers = markerCards(team, cards.deck());
    addMarker(markers.back, marking.backOpen, 0);
    // This tests whether a drop is there, not its value: at 0 points the drop is 0 and the front
    // card is still added, while at 6 there is none and the back card stands alone. At 12 the
    // front card lies 227 below the back one, at y 162 from the parent's origin.
    if (marking.drop) addMarker(markers.front, marking.frontOpen, *marking.drop);
    return column;
}

}  // namespace brambek::table
