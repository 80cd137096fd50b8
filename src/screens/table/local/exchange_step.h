#pragma once
/// The last-trump exchange before the first lead: first the opponents', then that of the user's team.

#include "rules/exchange.h"
#include "screens/table/local/match.h"

namespace brambek::table {

class ExchangeStep {
public:
    /// `onDone` runs once for each deal, when no card is changing hands any more.
    ExchangeStep(Match& match, Callback onDone) : match_(match), onDone_(std::move(onDone)) {}

    void exchangeLastSuiteCheck();

private:
    /// The team's single trump, unless a computer seat holds it and would rather keep it.
    std::optional<rules::LastTrump> offerOf(Team team) const;
    void askUsersTeam();
    void giveToComputer(rules::LastTrump offer);
    void pickCardToReturn(rules::LastTrump offer);
    void swap(rules::LastTrump offer, Card returned);
    Card computersReturn(rules::LastTrump offer) const;

    Match& match_;
    Callback onDone_;
    Handle<Node> blocker_;
};

}  // namespace brambek::table
