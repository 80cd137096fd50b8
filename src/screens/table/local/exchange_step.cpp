/*
 * Settles the exchange of a team's single trump, first for team two and then for the user's team.
 * Team two swaps by itself on timers, while the user's team is asked and may refuse. Every path
 * ends in `onDone_`: at once without an offer or after a refusal, otherwise when the swap has been
 * shown. `swap` is the one place where the rules, the computers' notes and the view change
 * together.
 */
#include "screens/table/local/exchange_step.h"

#include "ai/opening.h"
#include "screens/table/view/windows.h"

namespace brambek::table {
namespace {

constexpr int bubbleTime = 2000;
constexpr int opponentsSwapDelay = 1500;
constexpr int playAfterGiving = 2000;

}  // namespace

void ExchangeStep::exchangeLastSuiteCheck() {
    const std::optional<rules::LastTrump> offer = offerOf(Team::two);
    if (!offer) return askUsersTeam();

    blocker_ = match_.view.popupLayer.addBlocker();
    match_.talk.showDialog(offer->holder, match_.view.translate("give_last_suite"), bubbleTime);
    match_.after(opponentsSwapDelay, [this, offer] { swap(*offer, computersReturn(*offer)); });
    // Counted from now, not from the swap: the user's question waits for the 1500 before the swap
    // and then for the flight of the cards.
    match_.after(opponentsSwapDelay + CardsView::exchangeTime, [this] {
        safeRemove(blocker_);
        askUsersTeam();
    });
}

std::optional<rules::LastTrump> ExchangeStep::offerOf(Team team) const {
    const auto found = findLastTrump(match_.state, match_.cards.read(), match_.setup.options, team);
    // A person's trump is always reported as an offer, since the person decides later in a dialog.
    // Only a computer holder is asked here whether it wants to give.
    if (!found || match_.setup.isHuman(found->holder)) return found;
    return ai::wantGiveLastTrump(match_.hand(found->holder), match_.state.suite) ? found : std::nullopt;
}

void ExchangeStep::askUsersTeam() {
    const std::optional<rules::LastTrump> offer = offerOf(Team::one);
    if (!offer) return onDone_();

    // Whenever a person would receive the trump, it is that person who is asked.
    const bool receives = match_.setup.isHuman(partnerOf(offer->holder));
    const std::string_view question = receives ? "receive_last_suite_question" : "give_last_suite_question";
    showExchangeQuestion(match_.view.popupLayer, question, [this, receives, offer](bool yes) {
        match_.log.answered(receives ? "receiveLastSuite" : "giveLastSuite", yes);
        match_.view.popupLayer.removeChildren();
        if (!yes) return onDone_();
        if (receives) return pickCardToReturn(*offer);
        giveToComputer(*offer);
    });
}

void ExchangeStep::giveToComputer(rules::LastTrump offer) {
    swap(offer, computersReturn(offer));
    match_.after(CardsView::exchangeTime, [this] { match_.sortHumanHands(); });
    // Play waits 2000 from the swap, so `exchangeTime` has to stay below that for the hands to be
    // sorted first.
    match_.after(playAfterGiving, onDone_);
}

void ExchangeStep::pickCardToReturn(rules::LastTrump offer) {
    const Seat selectingPlayer = partnerOf(offer.holder);
    // A lone player needs no seat named; with two people the notice says who is to pick.
    showPickNotice(match_.view.popupLayer, match_.setup.isAlone() ? Seat::none : selectingPlayer);
    // The choice is made from the hand as it is before the swap, so the trump about to arrive
    // cannot be sent back.
    match_.view.input.startPick(match_.hand(selectingPlayer), [this, offer](Card card) {
        match_.log.gaveForLastTrump(card);
        match_.view.popupLayer.removeChildren();
        swap(offer, card);
        match_.after(CardsView::exchangeTime, [this] {
            match_.sortHumanHands();
            onDone_();
        });
    });
}

void ExchangeStep::swap(rules::LastTrump offer, Card returned) {
    const bool leftWithoutTrumps = exchangeLastTrump(match_.state, match_.cards, offer, returned);
    // The holder gave away a single trump, so a returned card of another suit leaves none. The
    // computers' notes on that seat must then say so.
    if (leftWithoutTrumps) match_.ai.playersSettings[offer.holder].markNoTrumps(match_.state.suite);
    match_.view.cards.exchange(offer.card, partnerOf(offer.holder), returned, offer.holder);
}

// The card comes from the holder's partner, who receives the trump.
Card ExchangeStep::computersReturn(rules::LastTrump offer) const {
    return ai::pickReturnCard(match_.hand(partnerOf(offer.holder)), match_.state.suite);
}

}  // namespace brambek::table
