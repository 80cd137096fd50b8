#pragma once
/// From the shuffle to a deal that stands: the dealing, the re-deals, the first mover and the trump.

#include "screens/table/local/match.h"

namespace brambek::table {

class Dealer {
public:
    /// `onDealt` runs when a deal stands and has its trump.
    Dealer(Match& match, Callback onDealt) : match_(match), onDealt_(std::move(onDealt)) {}

    void startDeal(Seat firstSeat);

private:
    void simpleDraw(Seat seat);
    void showTrump();
    void announceDealtTrump();
    void sortCards();
    void checkDeal();
    void retake(rules::RetakeType type);
    void acceptDeal();
    void askForTrump();
    void finish();

    Match& match_;
    Callback onDealt_;
};

}  // namespace brambek::table
