#pragma once
/// A deal from its first lead to its last trick.

#include "screens/table/local/match.h"

namespace brambek::table {

class TurnLoop {
public:
    /// `onDealOver` is given the score of the deal, which has not been booked yet.
    TurnLoop(Match& match, std::function<void(const rules::DealScore&)> onDealOver);

    /// Lets the seat to move, which is lit already, play.
    void letPlay();

    /// The only way in for a person's card: empty except while a person is to move and nothing else is under way.
    CardSet playableCards() const { return playable_; }

private:
    void giveTurn();
    bool canLift(Card card) const;
    bool release(Card card, bool offered);
    void playComputerCard();
    void putCardOnTable(Card card);
    void analyzeTurn();
    void collectTrick();

    Match& match_;
    std::function<void(const rules::DealScore&)> onDealOver_;
    CardSet playable_;
};

}  // namespace brambek::table
