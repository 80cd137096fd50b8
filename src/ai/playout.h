#pragma once
/// Playing a sampled deal to its end with one greedy policy for all four seats. Nothing here allocates.

#include "ai/sampler.h"

namespace brambek::ai {

/// How far a playout has come.
struct PlayoutContext {
    /// Lying in a finished trick.
    bool kochergaOut = false;
    bool queenOut = false;
    rules::PerTeam<int> points;
    rules::PerTeam<bool> tricks;
};

/// The match points that a played deal costs `myTeam`, less those it costs the others; lower is better. On purpose
/// it knows neither eggs nor the table's lucy setting.
int roundPenaltyDiff(rules::Team myTeam, const PlayoutContext& context);

/// The playouts that start from one view.
class Playouts {
public:
    explicit Playouts(const View& view);

    /// The viewer plays `candidate`; the result is the deal's `roundPenaltyDiff`, or 4 either way for a captured queen.
    int playoutRound(const SampledDeal& deal, rules::Card candidate) const;

private:
    class Round;

    /// The trick in progress.
    struct Trick {
        rules::Suit turnSuite = rules::Suit::none;
        int size = 0;
        int pot = 0;
        /// The cards that would take the trick now.
        rules::CardSet stronger;
        rules::Seat winner = rules::Seat::none;
        rules::Seat queenPlayer = rules::Seat::none;
        rules::Seat kochergaPlayer = rules::Seat::none;

        void add(rules::Seat seat, rules::Card card, rules::Suit trump);
    };

    rules::Seat player_;
    rules::Seat firstPlayer_;
    rules::Suit trump_;
    Trick trick_;
    PlayoutContext context_;
};

}  // namespace brambek::ai
