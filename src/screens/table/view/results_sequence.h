#pragma once
/// What follows a deal: its card points and award, then the match score, and at the end of the match who won.

#include <optional>

#include "rules/scoring.h"
#include "screens/table/view/table_view.h"
#include "screens/table/view/windows.h"

namespace brambek::table {

struct ResultsSpec {
    rules::DealScore score;
    /// With this deal's award.
    PerTeam<int> matchPoints;
    /// Present when the match is over. The score board then also counts the win or the loss.
    std::optional<Team> matchWinner;
    /// For this long the table stays in view, and only takes no touches.
    int wait = 0;
    Callback onScoreBoard;
    /// It is time for the next deal, or to leave the table. The sequence stays up until it is removed.
    Callback onFinished;
};

/// `view.popupLayer.add<ResultsSequence>(view, spec)`. Removing it stops it where it stands.
class ResultsSequence : public TableWindow {
public:
    ResultsSequence(TableView& table, ResultsSpec spec);

    /// Goes no further: what it shows stays, and what is moving ends its move, but no step follows.
    void stop();

private:
    void showDealResult();
    void addCardPoints(Team team);
    void stampAward();
    void fadeDealResult();
    void showScoreBoard();
    void showMatchResult(bool won);
    View& addHead(Team team, Vec2 at);
    float randomTilt() const;

    CardsView& cards_;
    ResultsSpec spec_;
    View* dealResult_ = nullptr;
    PerTeam<View*> heads_{};
};

}  // namespace brambek::table
