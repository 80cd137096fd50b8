/*
 * Scores one card for the seat to move, by one formula for a lead and another for a card laid on a
 * trick in progress. Both set the points that may be won against the loss of the card, with extra
 * terms for the queen of clubs and the kocherga. The helpers judge the danger from the view alone:
 * unseen cards, known voids and the opponents still to play. Nothing is stored between calls, so
 * scores compare only within one view.
 */
#include "ai/evaluation.h"

#include "rules/trick.h"

#include <algorithm>

namespace brambek::ai {

using namespace rules;

namespace {

constexpr const Weights& W = weights;
constexpr const Thresholds& T = thresholds;

std::array<Seat, 2> opponents(const View& view) {
    return seatsOf(otherTeam(teamOf(view.player)));
}

bool isSingleton(const View& view, Card card) {
    return countSuit(view.hand, card.suite()) == 1;
}

bool mayDumpQueen(const View& view) {
    return view.hand.size() <= T.queenDumpHand;
}

/// Whether an opponent who is still to play could hold a card above `strength`.
bool overbeatRisk(const View& view, int strength) {
    // Only known voids limit what an opponent may hold. The duty to follow suit is not considered,
    // so an unseen higher trump counts as a risk even on a plain lead.
    return std::ranges::any_of(opponents(view), [&](Seat seat) {
        return view.playsLater(seat) &&
               std::ranges::any_of(view.unseen - view.voids[seat].lackedSuits(view.trump), [&](Card card) {
                   return cardStrength(card, view.turnSuite, view.trump) > strength;
               });
    });
}

/// Whether the queen of clubs, played now, cannot meet the kocherga.
bool queenIsSafe(const View& view) {
    if (view.table.contains(KOCHERGA)) return false;
    if ((view.gone | view.hand).contains(KOCHERGA)) return true;
    // To a fresh lead everybody is expected to follow suit.
    const bool fresh =
        !isTrumpTurn(view.turnSuite, view.trump) && countSuit(view.gone, view.turnSuite) <= T.freshSuitGone;
    return std::ranges::none_of(opponents(view), [&](Seat seat) {
        const VoidRecord& record = view.voids[seat];
        // On a fresh lead an opponent is a threat only when known to be void in that suit;
        // otherwise each later one is, unless known not to hold the kocherga.
        return view.playsLater(seat) && !record.noKocherga && (!fresh || record.noSuites[view.turnSuite]);
    });
}

double cardCost(Card card, Suit trump) {
    // A plain card of 10 points costs 10 * 0.5 = 5; as an ordinary trump it costs 4 more, plus 0.4
    // for each unit of its value.
    double cost = cardPoints(card) * W.costPoints;
    if (card == KOCHERGA) cost += W.costKocherga;
    if (isTrump(card, trump)) cost += W.costTrumpBase + card.value() * W.costTrumpValue;
    if (card == QUEEN_TREF) cost += W.costQueen;
    return cost;
}

bool isTopOfSuit(const View& view, Card card) {
    // Only unseen cards are rivals, so a lower card is top too when those above it are gone or in
    // the same hand.
    const CardSet rivals = view.unseen & cardsOf(card.suite());
    return rivals.empty() || rivals.back() < card;
}

int unseenTrumps(const View& view) {
    return (view.unseen & trumps(view.trump)).size();
}

int opponentsVoidIn(const View& view, Suit suit) {
    return static_cast<int>(
        std::ranges::count_if(opponents(view), [&](Seat seat) { return view.voids[seat].noSuites[suit]; }));
}

double trumpLeadScore(const View& view, Card card) {
    const bool kochergaGone = view.gone.contains(KOCHERGA);
    double score = W.leadTrumpBase - cardPoints(card) * W.leadTrumpPoints;
    if (card == KOCHERGA) score -= W.leadKochergaPenalty;
    if (card == QUEEN_TREF) score -= W.leadQueenTrumpPenalty;
    if (unseenTrumps(view) <= T.leadTrumpsThin) score -= W.leadNoTrumpsLeft;
    score -= card.value() * W.leadTrumpValue;
    if (view.hand.size() >= T.leadEarlyHand) score -= W.leadTrumpEarly;
    if (card == QUEEN_TREF) {
        // With the kocherga gone or at most two cards in hand, the bonus of 40 cancels the penalty
        // of 40 above; otherwise a further 60 comes off.
        score += kochergaGone || mayDumpQueen(view) ? W.leadQueenSafeBonus : -W.leadQueenHoldPenalty;
    } else if (card != KOCHERGA && view.hand.contains(QUEEN_TREF) && !kochergaGone) {
        // Another trump may draw the kocherga out before the queen has to be played.
        score += W.leadFlushBonus;
    }
    return score;
}

double topLeadScore(const View& view, Card card) {
    const int points = cardPoints(card);
    double score = points + W.leadTopBase;
    // With no trump unseen nobody can trump the card, so nothing is deducted. Otherwise 10 points
    // in a thin suit with one void opponent give 10 + 6 - 8 - 3 = 5.
    if (unseenTrumps(view) == 0) return score;
    if (countSuit(view.unseen, card.suite()) <= T.leadSuitThin) score -= points * W.leadTopThin;
    return score - points * W.leadTopVoid * opponentsVoidIn(view, card.suite());
}

}  // namespace

double evaluateLead(const View& view, Card card) {
    if (isTrump(card, view.trump)) return trumpLeadScore(view, card);
    if (isTopOfSuit(view, card)) return topLeadScore(view, card);
    return W.leadLowBase - cardPoints(card) * W.leadLowPoints + (isSingleton(view, card) ? W.leadLowSingleton : 0);
}

double evaluateFollow(const View& view, Card card) {
    const Card best = *winningCard(view.table, view.turnSuite, view.trump);
    const int bestStrength = cardStrength(best, view.turnSuite, view.trump);
    const int strength = cardStrength(card, view.turnSuite, view.trump);
    const Seat partner = partnerOf(view.player);
    const bool takes = strength > bestStrength;

    double score = cardPoints(view.table) + cardPoints(card);
    bool secured = false;
    // With 20 points at stake, an unsecured take counts 7 and a partner's unsecured trick 3. A
    // trick that an opponent holds counts -20, or -10 while the partner is yet to play.
    if (takes || view.playerOf(best) == partner) {
        // A later opponent has to beat the stronger of the two cards, as the partner's may stay on
        // top.
        secured = !overbeatRisk(view, std::max(strength, bestStrength));
        if (!secured) score *= takes ? W.riskyTake : W.riskyPartner;
    } else {
        score *= view.playsLater(partner) ? -W.partnerYetToPlay : -1;
    }
    score -= cardCost(card, view.trump);

    if (card == QUEEN_TREF) {
        score += queenIsSafe(view) ? W.queenSafeBonus : mayDumpQueen(view) ? W.queenDumpBonus : -W.queenHoldPenalty;
    }
    if (card == KOCHERGA && view.table.contains(QUEEN_TREF) && view.playerOf(QUEEN_TREF) != partner) {
        score += W.kochergaCatchBonus;
    }
    // Shedding the last card of a plain suit earns 6, or 6 * 2.5 = 15 under pressure.
    if (!takes && !secured && !isTrump(card, view.trump) && isSingleton(view, card)) {
        // A void suit is the queen's way out while the kocherga is about.
        const bool pressed = view.hand.contains(QUEEN_TREF) && !view.isOut(KOCHERGA);
        score += W.voidBonus * (pressed ? W.queenPressure : 1);
    }
    return score;
}

}  // namespace brambek::ai
