/*
 * Takes a deal from the stacked pile to the point where the first trick can start. `prepareDeal`
 * comes first, then `dealCard` until the pile is empty and `finishDealing` for a trump still open;
 * `dealAll` does the last two together. `checkForRetake` then judges the hands: a void deal is
 * counted, charged and passed on, while a good one goes to `acceptDeal`. Positions live in the
 * `CardTable`, whereas round, trump, first mover and the count of void deals are carried from step
 * to step in `TableState`.
 */
#include "rules/dealing.h"

#include <algorithm>

namespace brambek::rules {
namespace {

constexpr int lastSort = 36;
constexpr int poorHandPoints = 12;
constexpr int longSuitCards = 5;
constexpr int retakesUntilPenalty = 3;
constexpr int retakePenalty = 2;

/// The trump that `card` fixes when it goes to the first mover of a deal without one.
Suit trumpFixedBy(Card card, int round, const Options& options) {
    // Away from the offline tables a permanent trump applies at once, whatever the card and even
    // in the first deal.
    const bool permanent = options.permaSuite != Suit::none;
    if (permanent && options.venue != Venue::offline) return options.permaSuite;
    // `none` leaves the trump open, so `dealCard` asks again with the first mover's next card.
    if (round == 1 || card.suite() == TRUMP_LINE) return Suit::none;
    return permanent ? options.permaSuite : card.suite();
}

/// Offline, the first deal has no first mover yet and always counts as the user's.
bool isUsersDeal(const TableState& state, const Options& options) {
    return options.venue == Venue::offline && state.round == 1;
}

// The limits are inclusive: a hand of exactly 12 points is poor. Long suits are sought among the
// plain suits only, so five cards of the trump line do not count.
bool meets(CardSet hand, RetakeType type) {
    switch (type) {
        case RetakeType::fewPoints: return cardPoints(hand) <= poorHandPoints;
        case RetakeType::fourQueens: return hand.containsAll(queens);
        case RetakeType::longSuit:
            return std::ranges::any_of(plainSuits, [&](Suit suit) { return countSuit(hand, suit) >= longSuitCards; });
        case RetakeType::kochergaAndThreeQueens: return hand.contains(KOCHERGA) && (hand & queens).size() >= 3;
        case RetakeType::kochergaAndAllQueens: return hand.containsAll(queens | KOCHERGA);
    }
    return false;
}

}  // namespace

void prepareDeal(TableState& state, CardTable& cards, std::span<const Card> order) {
    state.setNewGameVars();
    cards.gather();
    CardList pile = spareCards(cards.deck()).list();
    pile.insert(pile.end(), order.begin(), order.end());
    // Counts back so that the pile ends at 36: the 32-card deck with its 4 spare cards gets 1 to
    // 36, the 24-card deck 13 to 36.
    cards.setOrder(pile, lastSort + 1 - static_cast<int>(pile.size()));
}

std::optional<Card> dealCard(TableState& state, CardTable& cards, const Options& options, Seat seat) {
    const std::optional<Card> card = cards.topCard();
    if (!card) return std::nullopt;
    // Once a trump is set, later cards leave it alone.
    if (state.suite == Suit::none && seat == state.firstPlayerMove) {
        state.suite = trumpFixedBy(*card, state.round, options);
    }
    cards.place(*card, seat);
    return card;
}

void finishDealing(TableState& state, const CardTable& cards, const Options& options) {
    // The trump can still be open here when the first mover was dealt nothing but the trump line.
    if (options.venue == Venue::offline || state.round == 1 || state.suite != Suit::none) return;
    for (const CardRow& row : cards.rows()) {
        // The rows come in dealing order with the spare cards in front, so without the `inHand`
        // check a spare six would name the trump.
        if (row.inPlay == InPlay::inHand && row.card.suite() != TRUMP_LINE) {
            state.suite = row.card.suite();
            return;
        }
    }
}

void dealAll(TableState& state, CardTable& cards, const Options& options, Seat firstSeat) {
    // The loop condition does the dealing, and the seat moves on only after a card was there to
    // give.
    for (Seat seat = firstSeat; dealCard(state, cards, options, seat);) seat = nextPlayer(seat);
    finishDealing(state, cards, options);
}

std::optional<RetakeType> checkForRetake(const Deal& deal, const RetakeRules& retakes) {
    for (const CardSet hand : deal.hands) {
        for (const RetakeType type : allRetakeTypes) {
            if (retakes[type] && meets(hand, type)) return type;
        }
    }
    return std::nullopt;
}

Retake chargeRetake(TableState& state, const Options& options) {
    const Seat who = isUsersDeal(state, options) ? Seat::one : state.firstPlayerMove;
    // The first and second void deals cost nothing, and the same seat is dealt first again. At the
    // third, `drawTries` is 3 and the penalty follows.
    if (state.drawTries < retakesUntilPenalty) return {.penalty = {}, .firstSeat = who};

    const Team receiver = options.pointsGoToWinners ? otherTeam(teamOf(who)) : teamOf(who);
    state.matchPoints(receiver) += retakePenalty;
    // Starts a new run, so the next penalty again takes three void deals.
    state.drawTries = 0;
    return {.penalty = Retake::Penalty{who, receiver}, .firstSeat = nextPlayer(who)};
}

void passDealOn(TableState& state, const Options& options, const Retake& retake) {
    if (!retake.penalty) return;
    // This must precede the round increment, because `isUsersDeal` looks at the round.
    if (!isUsersDeal(state, options)) state.firstPlayerMove = retake.firstSeat;
    if (options.venue == Venue::peerHosted) ++state.round;
}

Retake countRetake(TableState& state, const Options& options) {
    // Counted first, since `chargeRetake` expects this void deal to be included.
    ++state.drawTries;
    const Retake retake = chargeRetake(state, options);
    passDealOn(state, options, retake);
    return retake;
}

void acceptDeal(TableState& state, const Deal& deal, const Options& options) {
    state.drawTries = 0;
    if (state.round == 1) {
        const bool aceLeads = options.firstTurnCard == FirstTurnCard::aceOfDiamonds;
        // Needs the cards to be dealt already: `playerOf` gives `none` for an undealt card.
        state.firstPlayerMove = deal.playerOf(aceLeads ? aceOfDiamonds : jackOfClubs);
        if (aceLeads) state.firstTurnRequiredCardID = aceOfDiamonds;
        // If there is no permanent suit this stays `none`, and `needsTrumpChoice` then reports
        // that a trump must be named.
        state.suite = options.permaSuite;
    }
    // Comes last because the first deal's mover has only just been found.
    state.startTrick(state.firstPlayerMove);
}

}  // namespace brambek::rules
