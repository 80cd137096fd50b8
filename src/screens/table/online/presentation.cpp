/*
 * Turns the state of an online match into what the table shows: cards, trump, shading, counters
 * and the active seat. The steps of a deal have their own methods, which run after the match has
 * changed and so read the new state; showPlay is also given the state before the card.
 * showRestoredTable skips the steps and draws the whole table from the match at once. The manner
 * and the style decide whether hints are shaded and how hands are kept in order.
 */
#include "screens/table/online/presentation.h"

#include "base/error_log_vars.h"
#include "rules/trick.h"
#include "screens/table/view/played_cards.h"
#include "screens/table/view/windows.h"
#include "shell/event_dispatcher.h"

namespace brambek::table {

using protocol::GameStatus;

Presentation::Presentation(TableView& view, const protocol::OnlineMatch& match, const Manner& manner)
    : view(view), panels(view, manner), clock(view.game, panels, manner.alarmSeconds), match_(match), manner_(manner) {}

void Presentation::showPile() {
    CardList order;
    // Cards that do not belong to this match's deck also have rows, and must be left out of the
    // pile.
    for (const rules::CardRow& row : match_.cards.rows()) {
        if (row.inPlay != rules::InPlay::notInDeck) order.push_back(row.card);
    }
    view.cards.createCards(match_.cards.deck());
    view.cards.pileUp(order);
    showTrump();
    showPointsBribes();
    panels.clearMarks();
    clock.reset();
    clock.setActivePlayer(Seat::none);
}

void Presentation::showDealtCard(Card card, Seat seat) {
    view.cards.deal(card, seat);
    showTrump();
}

void Presentation::showDealtHands() {
    showTrump();
    for (const Seat seat : allSeats) view.cards.sortDealtCards(seat, handOrder(hand(seat), match_.state.suite));
}

void Presentation::showVoidDeal(const protocol::VoidDeal& voidDeal) {
    const auto& penalty = voidDeal.retake.penalty;
    TableWindow& notice = penalty ? showThirdRetakeNotice(view.over9000Layer, penalty->receiver)
                                  : showRetakeNotice(view.over9000Layer, voidDeal.type);
    notice.after(retakeNoticeTime, [&notice] { notice.remove(); });
}

void Presentation::showTrump() {
    view.showTrump(match_.state.suite);
}

void Presentation::sortCardsPlayer(Seat seat) {
    view.cards.sortCardsPlayer(seat, handOrder(hand(seat), match_.state.suite));
}

void Presentation::showExchange(const protocol::ExchangeCards& exchange, Seat leftWithoutTrumps) {
    const protocol::Seating seating = match_.seating;
    // The message names global seats, while the view works with seats as this user sees them, with
    // the user at Seat::one.
    view.cards.exchange(exchange.c1, seating.globalToLocalPlayer(exchange.p1), exchange.c2,
                        seating.globalToLocalPlayer(exchange.p2));
    if (leftWithoutTrumps != Seat::none) panels.markNoTrump(leftWithoutTrumps, match_.state.suite);
}

void Presentation::showPlay(Card card, const rules::TableState& before, const protocol::Consequences& consequences) {
    // The match has already taken in this card, so its state may name the next seat. Who played
    // must come from `before`.
    const Seat seat = before.whatPlayerIsMakingTurn;
    if (before.turnStep == 1) view.game.errorLogVars.set("firstTurnSetSuite", number(card.suite()));
    view.cards.putCardOnTable(card, seat);
    // A hand in a line keeps its gap.
    if (!view.style.useOldLayout) sortCardsPlayer(seat);
    // An empty trick in the consequences means that the trick on the table is still open. For a
    // finished one, the cards come from the consequences and the lead suit from `before`, since
    // the match may already be at the next trick.
    if (consequences.trick.empty()) return showWinnerCardOnTable();

    shadeLosers(consequences.trick, before.turnSuite);
    // The hand may still carry the shading that showTurn gave it for this trick, which no longer
    // applies.
    view.cards.unshade(hand(Seat::one));
    // Without a known winner the cards are not collected here, and the counters stay as they are.
    if (consequences.trickWinner == Seat::none) return;
    view.cards.collectLater(consequences.trick, consequences.trickWinner);
    updatePointsBribes();
}

void Presentation::showTurn() {
    const Seat seat = match_.state.whatPlayerIsMakingTurn;
    view.game.errorLogVars.set("setActivePlayer", number(seat));
    clock.setActivePlayer(seat);
    // The turn has passed to someone else, so a card that the user is still holding goes back,
    // unless the manner leaves the hand free.
    if (seat != Seat::one && !manner_.freeHand) view.input.returnHeldCard();
    if (!manner_.showHints) return;

    // A hand in a line shows the coming lead under the trump dialog already.
    const bool playsNext = match_.gameStatus == GameStatus::turns ||
                           (match_.gameStatus == GameStatus::set_suite && view.style.useOldLayout);
    const CardSet own = hand(Seat::one);
    // The second set is what stays unshaded. With three cards in hand and one of them legal, the
    // other two are shaded; when the user is not about to play, both sets are the whole hand and
    // none is.
    view.cards.shadeAllBut(own, seat == Seat::one && playsNext ? legalCards(match_.state, own, seat) : own);
}

void Presentation::showWinnerCardOnTable() {
    shadeLosers(match_.cards.read().onTable(), match_.state.turnSuite);
}

void Presentation::shadeLosers(CardSet trick, Suit turnSuite) {
    if (!manner_.showHints || trick.empty()) return;
    if (const auto winner = winningCard(trick, turnSuite, match_.state.suite)) view.cards.shadeAllBut(trick, {*winner});
}

void Presentation::showRestoredTable() {
    const rules::Deal deal = match_.cards.read();
    view.cards.createCards(match_.cards.deck());
    view.cards.pileUp({});
    // From the seat to move onwards, the cards of the open trick come in the order in which they were played.
    const Seat first = std::max(match_.state.whatPlayerIsMakingTurn, Seat::one);
    // The seat to move has not played to the open trick yet. With two cards on the table, steps 0
    // and 1 place none there, step 2 places the lead and step 3 the second card.
    for (int step = 0; step < rules::seatCount; ++step) {
        const Seat seat = seatAfter(first, step);
        for (const Card card : deal.taken[seat]) view.cards.placeTaken(card, seat);
        for (const Card card : deal.played[seat]) view.cards.placeOnTable(card, seat);
        for (const Card card : deal.hands[seat]) view.cards[card].place({view.layout.attackPlayerZone(seat)});
        sortCardsPlayer(seat);
    }
    showTrump();
    showPointsBribes();
    // This comes last because it shades cards, which have to be created and in the hand by then.
    showTurn();
}

CardSet Presentation::hand(Seat seat) const {
    return match_.cards.read().hands[seat];
}

void Presentation::showPointsBribes() {
    if (!counters_) counters_ = view.avatarLayer.add<Counters>(view.game, manner_.countersAt, manner_.countersLook);
    // A hidden score only makes the counters transparent, and they are still updated. As each
    // fresh pile and each restored table passes here, a hideScore that a snapshot has changed
    // takes effect without making them anew.
    counters_->alpha = match_.terms.hideScore ? 0 : 1;
    updatePointsBribes();
}

void Presentation::updatePointsBribes() {
    view.game.eventDispatcher.dispatch(UpdateRemainingCards{});
    if (counters_) counters_->updatePointsBribes(match_.cards.read());
}

}  // namespace brambek::table
