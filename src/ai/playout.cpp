/*
 * Plays a sampled deal out from the trick in progress and measures the result for the viewer's
 * team. Playouts works out the starting trick, points and tricks once, and each call copies them
 * into a Round, so one object serves many deals and candidates. A Round fills the trick with
 * greedy choices, collects it and lets the winner lead, until the queen of clubs is caught or the
 * hands run out. Card sets are bit masks and point values come from compile-time tables, which
 * keeps the loop cheap.
 */
#include "ai/playout.h"

#include "rules/scoring.h"
#include "rules/trick.h"

#include <algorithm>
#include <climits>

namespace brambek::ai {

using namespace rules;

namespace {

constexpr int capturePenalty = 4;
constexpr int sweepPenalty = 6;

/// A trick is worth taking from this many points, and worth a trump on a plain lead from that many.
constexpr int potToTake = 4;
constexpr int potToTrump = 10;

template <class T>
using ById = std::array<T, Card::idLimit>;

template <class T>
constexpr T lookUp(const ById<T>& table, Card card) {
    return table[static_cast<std::size_t>(card.id())];
}

template <class Function>
constexpr ById<int> tabulate(Function function) {
    ById<int> table{};
    for (const Card card : allCards) table[static_cast<std::size_t>(card.id())] = function(card);
    return table;
}

constexpr ById<int> pointsById = tabulate([](Card card) { return cardPoints(card); });

/// Costs are counted in twentieths of a point, which makes them whole.
constexpr int point = 20;
constexpr int kochergaCost = 45 * point;
constexpr int idleKochergaCost = 25 * point;
constexpr int endangeredQueenCost = 30 * point;

/// What each card costs when it is a trump and neither the kocherga nor an endangered queen of clubs.
constexpr ById<int> trumpCostById = tabulate(
    [](Card card) { return (cardPoints(card) + 10) * point + cardStrength(card, card.suite(), card.suite()); });

constexpr CardSet aces = plainCardsOfRank(rank::ace);
constexpr CardSet richCards = aces | plainCardsOfRank(rank::ten) | plainCardsOfRank(rank::king);

constexpr CardSet idsAbove(Card card) {
    // For id 3 this leaves bits 4 and up. Shifting ~1 by the id, not ~0 by id + 1, stays defined
    // for id 63, where the result is empty.
    return CardSet::withBits(~std::uint64_t{1} << card.id());
}

constexpr CardSet withoutFirst(CardSet cards) {
    // Clears the lowest set bit: 1100 & 1011 = 1000. An empty set stays empty, so isSingle holds
    // for it too and callers must rule that case out.
    return CardSet::withBits(cards.bits() & (cards.bits() - 1));
}
constexpr bool isSingle(CardSet cards) {
    return withoutFirst(cards).empty();
}
constexpr bool isPair(CardSet cards) {
    return !isSingle(cards) && isSingle(withoutFirst(cards));
}

}  // namespace

int roundPenaltyDiff(Team myTeam, const PlayoutContext& context) {
    const int points = context.points[myTeam];
    // Points alone make no sweep: the other team may have won a trick worth nothing, and then the
    // plain award applies.
    if (points >= dealPoints && !context.tricks[otherTeam(myTeam)]) return -sweepPenalty;
    if (points == 0 && !context.tricks[myTeam]) return sweepPenalty;
    return plainAward(dealPoints - points) - plainAward(points);
}

inline void Playouts::Trick::add(Seat seat, Card card, Suit trump) {
    if (size++ == 0) {
        turnSuite = card.suite();
        // Lets the first card pass the test below, which makes it the winner.
        stronger = card;
    }
    // `stronger` replaces comparing strengths: after a plain card it holds all trumps and the
    // higher cards of the led suit, after a trump only higher trumps. This relies on ids rising
    // with strength within a suit and among the trumps.
    if (stronger.contains(card)) {
        winner = seat;
        stronger = isTrump(card, trump) ? trumps(trump) & idsAbove(card)
                                        : trumps(trump) | (cardsOf(turnSuite) & idsAbove(card));
    }
    pot += lookUp(pointsById, card);
    if (card == QUEEN_TREF) queenPlayer = seat;
    if (card == KOCHERGA) kochergaPlayer = seat;
}

/// One playout.
class Playouts::Round {
public:
    Round(const Playouts& start, const SampledDeal& deal)
        : start_(start),
          order_(deal.order),
          trumps_(trumps(start.trump_)),
          hands_(deal.hands),
          trick_(start.trick_),
          context_(start.context_) {}

    int playFrom(Card candidate) {
        const Team myTeam = teamOf(start_.player_);
        Seat seat = play(start_.player_, candidate);
        while (true) {
            while (trick_.size < seatCount && !hands_[seat].empty()) seat = play(seat, quickChoice(seat));
            // Ends the deal before the trick's points are counted. The test waits for the whole
            // trick, so it does not matter which of the two cards fell first or who won.
            if (queenIsCaught()) return teamOf(trick_.queenPlayer) == myTeam ? capturePenalty : -capturePenalty;
            seat = collect();
            // The winner would lead next, so an empty hand here ends the deal.
            if (hands_[seat].empty()) return roundPenaltyDiff(myTeam, context_);
        }
    }

private:
    /// Returns the seat that plays next.
    Seat play(Seat seat, Card card) {
        hands_[seat] -= card;
        trick_.add(seat, card, start_.trump_);
        return nextPlayer(seat);
    }

    bool queenIsCaught() const {
        return trick_.queenPlayer != Seat::none && isOpponent(trick_.kochergaPlayer, trick_.queenPlayer);
    }

    // A card not yet played has no seat, and that counts as no opponent.
    static bool isOpponent(Seat other, Seat seat) { return other != Seat::none && !isSameTeam(other, seat); }

    /// Returns the winner.
    Seat collect() {
        const Seat winner = trick_.winner;
        context_.queenOut |= trick_.queenPlayer != Seat::none;
        context_.kochergaOut |= trick_.kochergaPlayer != Seat::none;
        context_.points[teamOf(winner)] += trick_.pot;
        context_.tricks[teamOf(winner)] = true;
        trick_ = {};
        return winner;
    }

    Card quickChoice(Seat seat) const {
        const bool leads = trick_.size == 0;
        const CardSet moves = leads ? legalLead(hands_[seat], start_.trump_, seat, start_.firstPlayer_)
                                    : legalFollow(hands_[seat], trick_.turnSuite, start_.trump_);
        if (isSingle(moves)) return moves.front();
        return leads ? quickLead(moves) : quickFollow(seat, moves);
    }

    Card quickLead(CardSet moves) const {
        // Once the kocherga lies in a finished trick, the queen can no longer be caught.
        if (moves.contains(QUEEN_TREF) && context_.kochergaOut) return QUEEN_TREF;
        const CardSet plainAces = (moves & aces) - trumps_;
        if (plainAces.empty()) return simCheapest(moves);
        // Takes the ace that comes last in the deal's order, which varies with the shuffle for the
        // sampled seats. Subtracting from idLimit keeps the measure from going negative, as
        // leastBy needs.
        return leastBy(plainAces, [&](Card card) { return Card::idLimit - lookUp(order_, card); });
    }

    Card quickFollow(Seat seat, CardSet moves) const {
        if (moves.contains(KOCHERGA) && isOpponent(trick_.queenPlayer, seat)) return KOCHERGA;
        // With exactly two cards left this is the last free choice, since the final card is
        // forced. The queen goes now unless an opponent's kocherga already lies in the trick.
        if (moves.contains(QUEEN_TREF) && !context_.kochergaOut && !isOpponent(trick_.kochergaPlayer, seat) &&
            isPair(hands_[seat])) {
            return QUEEN_TREF;
        }

        const bool playsLast = trick_.size == seatCount - 1;
        if (trick_.winner == partnerOf(seat)) {
            const CardSet rich = moves & richCards;
            // Only the last seat adds a rich card to the partner's trick, when no opponent can
            // take it any more.
            if (!playsLast || rich.empty()) return simCheapest(moves);
            return leastBy(rich, [](Card card) { return dealPoints - lookUp(pointsById, card); });
        }

        CardSet winning = moves & trick_.stronger;
        // The kocherga is held back while the queen may still fall to it, unless this seat could
        // play the queen itself. The queen is held back while a later seat may have the kocherga.
        if (!context_.queenOut && !moves.contains(QUEEN_TREF)) winning -= KOCHERGA;
        if (!context_.kochergaOut && !playsLast) winning -= QUEEN_TREF;
        if (trick_.pot >= potToTake && !winning.empty()) {
            const Card card = simCheapest(winning);
            // The cheapest winner is a trump only when no plain card wins. A pot of 6 is taken
            // with a higher card of the led suit but not trumped; a pot of 10 is trumped by the
            // last seat alone.
            const bool trumpsIn = trumps_.contains(card) && !isTrumpTurn(trick_.turnSuite, start_.trump_);
            if (!trumpsIn || (playsLast && trick_.pot >= potToTrump)) return card;
        }
        return simCheapest(moves);
    }

    int simCardCost(Card card) const {
        if (!trumps_.contains(card)) return lookUp(pointsById, card) * point;
        if (card == KOCHERGA) return context_.queenOut ? idleKochergaCost : kochergaCost;
        // A trump of 4 points costs (4 + 10) * 20 = 280 plus its strength; an endangered queen
        // costs 600 more.
        return lookUp(trumpCostById, card) + (card == QUEEN_TREF && !context_.kochergaOut ? endangeredQueenCost : 0);
    }

    Card simCheapest(CardSet cards) const {
        // Every plain card is cheaper than every trump.
        const CardSet plain = cards - trumps_;
        return leastBy(plain.empty() ? cards : plain, [&](Card card) { return simCardCost(card); });
    }

    /// The card of the least measure, the first in hand order among equals. Measure, order and id are packed into
    /// one number, so that the loop has no branch to mispredict.
    template <class Measure>
    Card leastBy(CardSet cards, Measure measure) const {
        // Measure 2, order 5 and id 17 pack into 131072 + 1280 + 17, whose low byte gives the id
        // back. Measures must be non-negative and below 32768 to fit an int, and `cards` must not
        // be empty, or INT_MAX would decode to id 255.
        int least = INT_MAX;
        for (const Card card : cards)
            least = std::min(least, measure(card) << 16 | lookUp(order_, card) << 8 | card.id());
        return Card::withId(least & 0xFF);
    }

    const Playouts& start_;
    // Refers into the deal, which must outlive the round; the hands, trick and context are copies
    // that the round uses up.
    const ById<std::uint8_t>& order_;
    const CardSet trumps_;
    PerSeat<CardSet> hands_;
    Trick trick_;
    PlayoutContext context_;
};

Playouts::Playouts(const View& view) : player_(view.player), firstPlayer_(view.firstPlayer), trump_(view.trump) {
    // Going round from the viewer adds the cards in playing order, which matters because the first
    // one sets the suit. If the leader sits two seats on, step 1 adds nothing, step 2 the lead and
    // step 3 the next card.
    for (int steps = 1; steps < seatCount; ++steps) {
        const Seat seat = seatAfter(player_, steps);
        for (const Card card : view.played[seat]) trick_.add(seat, card, trump_);
    }
    context_.kochergaOut = view.gone.contains(KOCHERGA);
    context_.queenOut = view.gone.contains(QUEEN_TREF);
    for (const Team team : bothTeams) {
        context_.points[team] = cardPoints(view.goneTo[team]);
        context_.tricks[team] = !view.goneTo[team].empty();
    }
}

int Playouts::playoutRound(const SampledDeal& deal, Card candidate) const {
    return Round(*this, deal).playFrom(candidate);
}

}  // namespace brambek::ai
