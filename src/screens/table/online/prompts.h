#pragma once
/// The questions before a deal's first lead: the trump, and giving or taking a last trump.

#include "protocol/online_match.h"
#include "screens/table/view/table_view.h"

namespace brambek::table {

class Prompts {
public:
    Prompts(TableView& view, const protocol::OnlineMatch& match, float trumpDialogDarkness,
            std::function<void(const protocol::Move&)> onAnswer);

    /// Empties the popup layer, and opens the question of the present phase if it is the user's to answer.
    void ask();
    void removeAllPopups();

    /// A question about a last trump is about to open.
    Signal<> exchangeAsked;

private:
    void setSuite();
    void askPlayerToExchangeLastTrump();
    void playerDecidesToAcceptOfferOrNot();
    void pickCardToReturn();
    void playerExchangeCardDummy();

    TableView& view_;
    const protocol::OnlineMatch& match_;
    float trumpDialogDarkness_;
    std::function<void(const protocol::Move&)> answer_;
};

}  // namespace brambek::table
