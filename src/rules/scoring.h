#pragma once
/// Turning a finished deal into match points, and the end of the match.

#include "rules/deal.h"
#include "rules/options.h"
#include "rules/table_state.h"

#include <string_view>

namespace brambek::rules {

enum class Award : std::uint8_t {
    /// 60:60; two points are carried over.
    eggs,
    pair,
    cherpak,
    /// One team took every trick.
    lucy,
    /// The kocherga captured the queen of clubs.
    kocherga
};

struct DealScore {
    Award award = Award::eggs;
    /// Both 0 after a capture.
    PerTeam<int> cardPoints = {};
    /// The team that won the deal, and the team that gets the match points; both absent at 60:60.
    std::optional<Team> winner = {};
    std::optional<Team> receiver = {};
    /// With the carried eggs.
    int matchPoints = 0;
    /// Whether the result line ends in " + " and the text `eggs`.
    bool mentionsEggs = false;

    /// The translation key of the result line, as team one reads it. The text of "lucy" is followed by "!".
    std::string_view textKey() const;
};

/// The match points that a take of `cardPoints` is worth, without lucy and eggs: 0, 2 or 4.
int plainAward(int cardPoints);

/// The score of a deal that was played to its last trick.
DealScore scoreDeal(const TableState& state, const Deal& deal, const Options& options);

/// The score of a deal that `kochergaTeam` ended by capturing the queen of clubs.
DealScore scoreKocherga(const TableState& state, Team kochergaTeam, const Options& options);

/// Books the score and moves on to the next deal and its first mover.
void applyScore(TableState& state, const DealScore& score);

/// The winner, once a team has reached the target. It is asked only after a deal is scored, so a re-deal penalty can
/// leave both teams there: offline the user's team then wins; elsewhere the team with more points loses, and at
/// equal points the host's.
std::optional<Team> matchWinner(const TableState& state, const Options& options);

}  // namespace brambek::rules
