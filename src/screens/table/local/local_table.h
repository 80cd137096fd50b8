#pragma once
/// The scenes "game" and "game2players": a match against the computer, from the first shuffle back to the menu.

#include "screens/table/local/dealer.h"
#include "screens/table/local/exchange_step.h"
#include "screens/table/local/turn_loop.h"
#include "screens/table/view/inspection.h"
#include "toolkit/screen.h"

namespace brambek::table {

class PlayedCardsButton;

/// Every visit is a new match. A deal runs through the dealer, the exchange step, the turn loop and the results.
class LocalTable : public Screen, public InspectableTable {
public:
    LocalTable(Game& game, Seating seating);

    TableReport report() const override { return {match_.cards.rows(), match_.state}; }
    CardSet playableCards() const override { return turns_.playableCards(); }
    const TableView& tableView() const override { return match_.view; }

private:
    void create() override;
    void onHide() override { match_.killTimers(); }

    void createMenu();
    void showMenu();
    void abandonMatch();
    void showWinResults(const rules::DealScore& score);
    void startNextDeal(const std::optional<Remark>& remark);
    void finishMatch(bool won);
    void leaveSoon();

    Match match_;
    Dealer dealer_{match_, [this] { exchange_.exchangeLastSuiteCheck(); }};
    ExchangeStep exchange_{match_, [this] { turns_.letPlay(); }};
    TurnLoop turns_{match_, [this](const rules::DealScore& score) { showWinResults(score); }};
    PlayedCardsButton* playedCards_ = nullptr;
    double gameStartTime_ = 0;
};

}  // namespace brambek::table
