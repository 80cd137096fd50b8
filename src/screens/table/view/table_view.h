#pragma once
/// The table that all four table scenes draw with: its layers, its board, its cards and its trump indicator.

#include "screens/table/view/hand_input.h"
#include "toolkit/view.h"

namespace brambek::table {

/// "images/masti-bubi" and so on, for a plain suit.
std::string suitPicture(Suit suit);

/// The other pieces of this folder are added to its layers by the tables that have them.
class TableView : public View {
public:
    TableView(Game& game, const TableStyle& style);

    const Layout layout;
    const TableStyle style;

    View& bgLayer = addView();
    /// Seat panels and counters.
    View& avatarLayer = addView();
    /// The trick.
    View& tableLayer = addView();
    /// The pile and the hands.
    View& cardsLayer = addView();
    /// Buttons, the suit circle and the seats' glows.
    View& menuLayer = addView();
    /// Speech bubbles, or the chat.
    View& dialogLayer = addView();
    View& popupLayer = addView();
    /// What must stay up when the popup layer is emptied.
    View& over9000Layer = addView();

    CardsView cards;
    HandInput input;

    /// Shows the trump on the suit circle; `none` empties the circle.
    void showTrump(Suit trump);

private:
    void createField();

    Handle<Picture> suiteIndicator_;
    Suit shownTrump_ = Suit::none;
};

}  // namespace brambek::table
