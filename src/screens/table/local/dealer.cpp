/*
 * Carries a deal from the shuffle to its trump as a chain of timed steps, each of which starts the
 * next. The cards go out one by one, the hands are sorted and then checked. A deal that fails the
 * check leads through `retake` back to `startDeal`; one that passes goes through `acceptDeal` to
 * `finish`, which calls `onDealt_`. The steps share their state through `match_`, so their order
 * matters.
 */
#include "screens/table/local/dealer.h"

#include "ai/opening.h"
#include "base/random.h"
#include "rules/dealing.h"
#include "rules/shuffle.h"
#include "screens/table/view/windows.h"
#include "shell/sounds.h"

namespace brambek::table {
namespace {

constexpr int checkDelay = 500;
constexpr int noticeDelay = 500;
constexpr int dealtTrumpAnnounceDelay = 200;
constexpr int chosenTrumpAnnounceDelay = 600;
constexpr float trumpDialogDarkness = 0.5f;
constexpr std::array computerSeats{Seat::two, Seat::three, Seat::four};

}  // namespace

// The menu stays locked from here until `acceptDeal`, through any retakes in between. The rules,
// the log and the view all get the same `order`, so the cards on screen match those in the table.
void Dealer::startDeal(Seat firstSeat) {
    const CardList order = shuffledDeck(match_.setup.options, match_.state.round, match_.shuffles);
    prepareDeal(match_.state, match_.cards, order);
    match_.canShowMenu = false;
    match_.ai.cleanPlayerSettings();
    match_.talk.remarks.startDeal();
    match_.log.shuffled(match_.state, order);
    match_.view.cards.pileUp(order);
    match_.view.showTrump(Suit::none);
    match_.game.sounds.play(match_.game.sounds.shuffle);
    simpleDraw(firstSeat);
}

void Dealer::simpleDraw(Seat seat) {
    // Dealing a card can settle the trump, so the suit is compared before and after, and the trump
    // is shown and logged only when it changes.
    const Suit trumpBefore = match_.state.suite;
    const Card card = *dealCard(match_.state, match_.cards, match_.setup.options, seat);
    if (match_.state.suite != trumpBefore) showTrump();
    match_.log.dealt(card, seat);
    match_.view.cards.deal(card, seat);

    if (match_.cards.topCard()) {
        match_.after(CardsView::dealInterval, [this, seat] { simpleDraw(nextPlayer(seat)); });
    } else {
        // The last card gets its full flight time and one tick more before the hands are
        // rearranged.
        match_.after(CardsView::dealTime + 1, [this] { sortCards(); });
        announceDealtTrump();
    }
}

void Dealer::showTrump() {
    match_.view.showTrump(match_.state.suite);
    match_.log.trumpSet(match_.state.suite);
}

void Dealer::announceDealtTrump() {
    const rules::TableState& state = match_.state;
    // A trump fixed by the options is no news, and without a trump there is nothing to say.
    if (state.suite == Suit::none || match_.setup.options.permaSuite != Suit::none) return;
    const Seat first = state.firstPlayerMove;
    // Seat one does not announce a dealt trump itself: when it moves first, a computer seat picked
    // at random speaks instead.
    const Seat announcer = first == Seat::one ? match_.game.random.pick(computerSeats) : first;
    match_.talk.announceTrump(announcer, state.suite, dealtTrumpAnnounceDelay);
}

void Dealer::sortCards() {
    match_.updatePointsBribes();
    const bool inLines = match_.setup.style.useOldLayout;
    for (const Seat seat : allSeats) {
        const CardSet hand = match_.hand(seat);
        match_.view.cards.sortDealtCards(seat, inLines ? handOrder(hand, match_.state.suite) : afterDealOrder(hand));
    }
    match_.after(checkDelay, [this] { checkDeal(); });
}

void Dealer::checkDeal() {
    if (const auto type = checkForRetake(match_.cards.read(), readRetakeRules(match_.game.settings))) {
        // The failed try is counted before `retake` charges for it.
        ++match_.state.drawTries;
        match_.after(noticeDelay, [this, type] { retake(*type); });
    } else {
        acceptDeal();
    }
}

void Dealer::retake(rules::RetakeType type) {
    const rules::Retake retake = chargeRetake(match_.state, match_.setup.options);
    View& popups = match_.view.popupLayer;
    if (retake.penalty) {
        showThirdRetakeNotice(popups, retake.penalty->receiver);
    } else {
        showRetakeNotice(popups, type);
    }
    // The outcome is worked out once and copied into the timer, so the notice and the next deal
    // agree on it. The deal passes on only after the notice has had its time.
    match_.after(retakeNoticeTime, [this, &popups, retake] {
        popups.removeChildren();
        passDealOn(match_.state, match_.setup.options, retake);
        startDeal(retake.firstSeat);
    });
}

void Dealer::acceptDeal() {
    rules::TableState& state = match_.state;
    // The qualifier is needed, as the plain name would mean this member function.
    rules::acceptDeal(state, match_.cards.read(), match_.setup.options);
    match_.canShowMenu = true;
    const Seat first = state.firstPlayerMove;
    match_.setActivePlayer(first);

    if (needsTrumpChoice(state)) {
        // `askForTrump` calls `finish` itself once a suit is picked. Going on from here would
        // finish the deal before there is a trump.
        if (match_.setup.isHuman(first)) return askForTrump();
        state.suite = ai::chooseSuite(match_.hand(first));
        match_.talk.announceTrump(first, state.suite, chosenTrumpAnnounceDelay);
    }
    // In the first round this also shows and logs a trump that a computer has just chosen.
    if (state.round == 1) showTrump();
    finish();
}

void Dealer::askForTrump() {
    // A lone player gets a sorted hand before having to choose. With two people at the table the
    // hands are not sorted before the question.
    if (match_.setup.isAlone()) match_.sortHumanHands();
    showTrumpDialog(match_.view.popupLayer, trumpDialogDarkness, [this](Suit suit) {
        match_.state.suite = suit;
        match_.view.showTrump(suit);
        match_.view.popupLayer.removeChildren();
        finish();
    });
}

void Dealer::finish() {
    // The hot-seat hands of a later deal lie open and in order already.
    if (match_.setup.isAlone() || match_.state.round == 1) match_.sortHumanHands();
    onDealt_();
}

}  // namespace brambek::table
