/*
 * Opens the question that the present phase calls for, and turns the user's answer into a protocol
 * move for the callback. The choice depends on the game status, on whose turn it is and on whether
 * there is a last trump. The match is only read here, so carrying out the move is up to the
 * callback.
 */
#include "screens/table/online/prompts.h"

#include "screens/table/view/windows.h"

namespace brambek::table {

using namespace protocol;

Prompts::Prompts(TableView& view, const OnlineMatch& match, float trumpDialogDarkness,
                 std::function<void(const Move&)> onAnswer)
    : view_(view), match_(match), trumpDialogDarkness_(trumpDialogDarkness), answer_(std::move(onAnswer)) {}

void Prompts::ask() {
    removeAllPopups();
    const bool mine = match_.state.whatPlayerIsMakingTurn == Seat::one;
    if (match_.gameStatus == GameStatus::set_suite && mine) return setSuite();
    if (!match_.lastTrump) return;
    if (!mine) return playerExchangeCardDummy();
    exchangeAsked.emit();
    if (match_.gameStatus == GameStatus::ask_player_to_exchange) return askPlayerToExchangeLastTrump();
    playerDecidesToAcceptOfferOrNot();
}

void Prompts::removeAllPopups() {
    // A pick runs in the input, not in the popup layer. Removing the popups alone would leave the
    // hand waiting for a card that answers an old question.
    view_.input.cancelPick();
    view_.popupLayer.removeChildren();
}

void Prompts::setSuite() {
    showTrumpDialog(view_.popupLayer, trumpDialogDarkness_, [this](Suit suit) { answer_(SetTrump{suit}); });
}

void Prompts::askPlayerToExchangeLastTrump() {
    showExchangeQuestion(view_.popupLayer, "give_last_suite_question",
                         [this](bool yes) { answer_(yes ? Move(WantMyLastTrump{}) : PlayerWontExchange{}); });
}

void Prompts::playerDecidesToAcceptOfferOrNot() {
    showExchangeQuestion(view_.popupLayer, "receive_last_suite_question",
                         [this](bool yes) { yes ? pickCardToReturn() : answer_(PlayerWontExchange{}); });
}

void Prompts::pickCardToReturn() {
    showPickNotice(view_.popupLayer, Seat::one);
    view_.input.startPick(match_.cards.read().hands[Seat::one],
                          [this](Card card) { answer_(match_.exchangeFor(card)); });
}

// While another seat decides, a window without a question stands in the popup layer, until the
// next ask() or removeAllPopups() clears it.
void Prompts::playerExchangeCardDummy() {
    view_.popupLayer.add<TableWindow>(view_.game, 0);
}

}  // namespace brambek::table
