#pragma once
/// What the computer players have to say about the play, and which of them says it.

#include <optional>
#include <string>

#include "rules/scoring.h"
#include "screens/table/view/vocabulary.h"

namespace brambek::table {

/// The numbers are the dictionary's `phrase_type`.
enum class Phrase {
    trumpsAnAce = 1,
    announcesTrump,
    aceWasTrumped,
    playsKocherga,
    wastesQueen,
    feedsPartner,
    overtakenByPartner,
    outOfTrumps,
    userIsSlow,
    tookRichTrick,
    lostRichTrick,
    tookEmptyTrick,
    thirdTrickInARow,
    tookEveryTrick,
    tookNoTrick,
    wonDeal,
    lostDeal,
    caughtTheQueen,
    eggs,
    matchNearlyOver,
};

struct Remark {
    Seat player;
    Phrase phrase;
    int delay = 1;
    int useTime = 3000;
    /// Stands in the place of "%s".
    std::string replaceWith = {};
    /// It is said however recently the last remark was.
    bool important = false;
};

/// Follows one deal. Seats two to four are the computer's.
class Remarks {
public:
    explicit Remarks(Random& random) : random_(random) {}

    void startDeal();

    /// About a computer card that is about to be played: whether it trumps an ace.
    std::optional<Remark> beforeCard(const rules::TableState& state, const rules::Deal& deal, Card card);
    /// About a computer card that lies on the table.
    std::optional<Remark> afterCard(const rules::TableState& state, const rules::Deal& deal, Card card);
    /// About a full trick, before it is collected. Every trick must be told, for the count of a run.
    std::optional<Remark> afterTrick(const rules::Deal& deal, Team winner);
    /// For the start of the next deal. `state` holds the award already.
    std::optional<Remark> afterDeal(const rules::TableState& state, const rules::DealScore& score);

private:
    bool coin();
    Remark aboutTrick(Team speakers, Phrase phrase);
    Remark aboutDeal(Team speakers, Phrase phrase);

    Random& random_;
    PerSeat<bool> trumpsOut_;
    int streak_ = 0;
    std::optional<Team> streakTeam_;
};

}  // namespace brambek::table
