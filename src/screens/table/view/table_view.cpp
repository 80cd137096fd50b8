/*
 * Sets up the table's layers, board, cards and trump indicator for one stage. The members are
 * built in the order the header declares them, so the layout, the style and the layers exist
 * before `cards` takes them, and `cards` before `input`.
 */
#include "screens/table/view/table_view.h"

#include <algorithm>

#include "toolkit/card_image.h"

namespace brambek::table {

std::string suitPicture(Suit suit) {
    return "images/masti-" + std::string(rules::suitPictureWord(suit));
}

TableView::TableView(Game& game, const TableStyle& style)
    : View(game), layout(game.stage), style(style), cards(game, layout, style, cardsLayer, tableLayer), input(cards) {
    createField();
    menuLayer.addPicture({.image = "images/circle", .at = layout.suiteCirclePosition(), .size = Vec2{89, 90}});
}

// Fits the board's height exactly and stretches its width as far as needed, but never below its
// natural proportions. A 1000x800 board on a 1600x800 layout gets yScale 1 and xScale 1.6.
void TableView::createField() {
    Group& board = getCardImage(bgLayer, {.visual = style.board, .isBig = true}, VisualType::board);
    const Vec2 natural = board.size();
    board.moveTo(layout.center());
    board.yScale = layout.height / natural.y;
    board.xScale = std::max(board.yScale, layout.width / natural.x);
}

void TableView::showTrump(Suit trump) {
    // Stores the new trump and compares the old one in a single step, so a repeated call leaves
    // the picture alone.
    if (std::exchange(shownTrump_, trump) == trump) return;
    safeRemove(suiteIndicator_);
    if (trump == Suit::none) return;
    suiteIndicator_ =
        menuLayer.addPicture({.image = suitPicture(trump), .at = layout.suiteCirclePosition(), .size = Vec2{58, 59}});
}

}  // namespace brambek::table
