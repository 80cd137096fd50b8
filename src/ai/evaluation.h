#pragma once
/// Rules of thumb that score a card; the higher score is the better card.

#include "ai/view.h"

namespace brambek::ai {

struct Weights {
    // What giving a card up costs.
    double costPoints = 0.5;
    double costKocherga = 30;
    double costTrumpBase = 4;
    double costTrumpValue = 0.4;
    double costQueen = 6;

    // Following. The first three are shares of the points at stake.
    double riskyTake = 0.35;
    double riskyPartner = 0.15;
    double partnerYetToPlay = 0.5;
    double queenSafeBonus = 30;
    double queenDumpBonus = 40;
    double queenHoldPenalty = 100;
    double kochergaCatchBonus = 120;
    double voidBonus = 6;
    double queenPressure = 2.5;

    // Leading a trump.
    double leadTrumpBase = 6;
    double leadTrumpPoints = 0.3;
    double leadTrumpValue = 0.2;
    double leadKochergaPenalty = 25;
    double leadQueenTrumpPenalty = 40;
    double leadNoTrumpsLeft = 6;
    double leadFlushBonus = 5;
    double leadTrumpEarly = 6;
    double leadQueenSafeBonus = 40;
    double leadQueenHoldPenalty = 60;

    // Leading the top card of a plain suit, or a lower one.
    double leadTopBase = 6;
    double leadTopThin = 0.8;
    double leadTopVoid = 0.3;
    double leadLowBase = 3;
    double leadLowPoints = 0.6;
    double leadLowSingleton = 3;
};

struct Thresholds {
    /// A hand of at most this many cards may give up the queen of clubs.
    int queenDumpHand = 2;
    /// A plain lead is fresh while at most this many cards of its suit are gone.
    int freshSuitGone = 1;
    /// At most this many unseen trumps make a trump lead weak.
    int leadTrumpsThin = 2;
    /// At most this many unseen cards of a suit make leading its top card risky.
    int leadSuitThin = 1;
    /// A hand of at least this many cards makes a trump lead early.
    int leadEarlyHand = 6;
};

inline constexpr Weights weights;
inline constexpr Thresholds thresholds;

double evaluateLead(const View& view, rules::Card card);

/// The view's table must hold a card.
double evaluateFollow(const View& view, rules::Card card);

}  // namespace brambek::ai
