#pragma once
/// Shows what has already happened in an online match. It reads the match and never changes it.

#include "protocol/online_match.h"
#include "screens/table/online/player_panels.h"
#include "screens/table/online/turn_clock.h"
#include "screens/table/view/counters.h"

namespace brambek::table {

class Presentation {
public:
    Presentation(TableView& view, const protocol::OnlineMatch& match, const Manner& manner);

    TableView& view;
    PlayerPanels panels;
    TurnClock clock;

    /// A fresh pile, and a table without any trace of the last deal.
    void showPile();
    void showDealtCard(Card card, Seat seat);
    void showDealtHands();
    void showVoidDeal(const protocol::VoidDeal& voidDeal);

    void showTrump();
    void sortCardsPlayer(Seat seat);
    void showExchange(const protocol::ExchangeCards& exchange, Seat leftWithoutTrumps);
    /// `before` is the state in which the card was played.
    void showPlay(Card card, const rules::TableState& before, const protocol::Consequences& consequences);

    /// Lights the seat to move, and shades the cards that the user may not play.
    void showTurn();
    /// Shades the cards of the open trick but the one that wins it so far.
    void showWinnerCardOnTable();

    /// Builds the cards anew and puts each where the match now has it.
    void showRestoredTable();

private:
    CardSet hand(Seat seat) const;
    void shadeLosers(CardSet trick, Suit turnSuite);
    void showPointsBribes();
    void updatePointsBribes();

    const protocol::OnlineMatch& match_;
    const Manner& manner_;
    Handle<Counters> counters_;
};

}  // namespace brambek::table
