#pragma once
/// The button in the corner, and the panel that it opens: every card of the deck, with the taken ones greyed.

#include <functional>

#include "screens/table/view/table_view.h"
#include "toolkit/button.h"

namespace brambek::table {

/// An open panel draws itself anew.
struct UpdateRemainingCards {
    static constexpr std::string_view name = "updateRemainingCards";
};

/// An open panel slides away.
struct RemoveRemainingCards {
    static constexpr std::string_view name = "removeRemainingCards";
};

/// `view.menuLayer.add<PlayedCardsButton>(view, takenCards)`. Only an elite player may open the panel more than once.
class PlayedCardsButton : public Button {
public:
    PlayedCardsButton(TableView& table, std::function<CardSet()> takenCards);

    /// Takes an open panel off the screen at once.
    void removePanel() { safeRemove(panel_); }

private:
    void remainingCardsPopup();
    void addRibbon();
    bool isElite() const;

    TableView& table_;
    std::function<CardSet()> takenCards_;
    Handle<Node> panel_;
    bool remainingCardsShowed_ = false;
    bool ribbonShowed_ = false;
};

}  // namespace brambek::table
