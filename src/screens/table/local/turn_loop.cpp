/*
 * Runs a deal as a chain of timed steps. `letPlay` either opens a person's hand or plays a
 * computer card, and both ways meet in `putCardOnTable`. That waits for the card to land, then
 * gives the next turn or has the full trick judged. A collected trick leads to the next lead or,
 * once the hands are empty, to `onDealOver_`; a queen met by the kocherga gets there early.
 */
#include "screens/table/local/turn_loop.h"

#include "rules/trick.h"
#include "screens/table/view/windows.h"

namespace brambek::table {

TurnLoop::TurnLoop(Match& match, std::function<void(const rules::DealScore&)> onDealOver)
    : match_(match), onDealOver_(std::move(onDealOver)) {
    HandInput& input = match.view.input;
    input.tapPlays = match.setup.isAlone();
    // The input keeps `this`, so the loop must stay in place for as long as cards can be touched.
    input.canLift = [this](Card card) { return canLift(card); };
    input.onRelease = [this](Card card, bool offered) { return release(card, offered); };
}

void TurnLoop::giveTurn() {
    match_.setActivePlayer(match_.seatToMove());
    letPlay();
}

void TurnLoop::letPlay() {
    const Seat seat = match_.seatToMove();
    if (match_.setup.isHuman(seat)) {
        playable_ = legalCards(match_.state, match_.hand(seat), seat);
    } else {
        playComputerCard();
    }
}

bool TurnLoop::canLift(Card card) const {
    const rules::Deal deal = match_.cards.read();
    const Seat holder = deal.playerOf(card);
    // Lifting does not depend on whose turn it is; `release` turns down a card that may not be
    // played. A card on the table still has its player but is in no hand, so it stays put.
    return match_.setup.isHuman(holder) && holder != match_.idleHuman && deal.hands[holder].contains(card);
}

bool TurnLoop::release(Card card, bool offered) {
    const rules::TableState& state = match_.state;
    const rules::Deal deal = match_.cards.read();
    const Seat holder = deal.playerOf(card);
    if (state.turnStep > 1 && (deal.hands[holder] & followingCards(state.turnSuite, state.suite)).empty()) {
        match_.ai.playersSettings[holder].markShowOut(state.turnSuite, state.suite);
    }
    if (!offered || !playable_.contains(card)) return false;
    // Emptied before the card goes, so that no second card is accepted while the first one flies.
    playable_ = {};
    putCardOnTable(card);
    return true;
}

void TurnLoop::playComputerCard() {
    const Card card = *match_.ai.getAiTurn(match_.state);
    TableTalk& talk = match_.talk;
    match_.log.keepCards(match_.cards);
    talk.showIngameDialog(talk.remarks.beforeCard(match_.state, match_.cards.read(), card));
    // The remark above needs the table without this card and the one below needs the card on it,
    // so the play has to stand between them.
    putCardOnTable(card);
    talk.showIngameDialog(talk.remarks.afterCard(match_.state, match_.cards.read(), card));
}

void TurnLoop::putCardOnTable(Card card) {
    rules::TableState& state = match_.state;
    const Seat seat = match_.seatToMove();
    // `playCard` moves the step on. The old value is put back for a computer seat while its card
    // flies, and the new one is set when it lands.
    const int step = state.turnStep;
    const bool trickIsFull = playCard(state, match_.cards, card);
    const int nextStep = state.turnStep;

    // While a card flies and while a full trick rests, the turn is a computer seat's: a person has it only when a
    // card would be accepted.
    if (match_.setup.isHuman(seat)) {
        state.whatPlayerIsMakingTurn = nextPlayer(seat);
    } else {
        state.whatPlayerIsMakingTurn = seat;
        state.turnStep = step;
    }

    match_.talk.stopIdleReminder();
    match_.log.played(card);
    match_.view.cards.putCardOnTable(card, seat);
    if (!match_.setup.style.useOldLayout) match_.sortCardsPlayer(seat);
    if (match_.setup.showHints) {
        const CardSet trick = match_.cards.read().onTable();
        // The card just played is on the table, so there is a winning card to read.
        match_.view.cards.shadeAllBut(trick, *winningCard(trick, state.turnSuite, state.suite));
    }

    match_.after(CardsView::playTime, [=, this] {
        if (trickIsFull) return analyzeTurn();
        match_.state.whatPlayerIsMakingTurn = nextPlayer(seat);
        match_.state.turnStep = nextStep;
        giveTurn();
    });
}

void TurnLoop::analyzeTurn() {
    const rules::Deal deal = match_.cards.read();
    if (const std::optional<Team> kochergaTeam = kochergaVSQueenOnTable(deal)) {
        // The deal ends here without collecting this trick, even if the hands still hold cards.
        return onDealOver_(scoreKocherga(match_.state, *kochergaTeam, match_.setup.options));
    }
    match_.talk.showIngameDialog(match_.talk.remarks.afterTrick(deal, teamOf(getTrickLeader(match_.state, deal))));
    if (match_.setup.removeByClick) {
        showTapCatcher(match_.view.over9000Layer, [this] { collectTrick(); });
    } else {
        match_.after(CardsView::trickRestTime, [this] { collectTrick(); });
    }
}

void TurnLoop::collectTrick() {
    // Read before the rules collect the trick, since the view needs to know which cards to move.
    const CardSet trick = match_.cards.read().onTable();
    // Collecting changes the state. After the last trick this copy is put back before scoring,
    // while `deal` is read afterwards and so has the trick collected.
    const rules::TableState atLastCard = match_.state;
    match_.view.cards.collect(trick, rules::collectTrick(match_.state, match_.cards));
    match_.updatePointsBribes();

    const rules::Deal deal = match_.cards.read();
    if (!deal.inHands().empty() || match_.setup.removeByClick) match_.log.trickCollected();
    if (!deal.inHands().empty()) return giveTurn();
    // The last trick's winner has nothing to lead.
    match_.state = atLastCard;
    onDealOver_(scoreDeal(match_.state, deal, match_.setup.options));
}

}  // namespace brambek::table
