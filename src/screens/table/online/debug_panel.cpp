/*
 * Puts a row of seat buttons and a column of actions on a table, and forces the match into a fixed
 * test setting. The buttons act directly on the flow, the match and the client, so what they do
 * changes the live table. Taking a seat also sets a flag that is read much later, when the results
 * are about to be shown.
 */
#include "screens/table/online/debug_panel.h"

#include <ranges>

#include "base/numbers.h"
#include "protocol/peer_messages.h"
#include "screens/rewards/match_results.h"
#include "toolkit/press.h"

namespace brambek::table {
namespace {

/// In the order in which it is sent, which is that of the positions 36 down to 13.
constexpr std::array testDeck{56, 58, 17, 41, 52, 35, 59, 27, 21, 37, 36, 45,
                              55, 47, 25, 51, 26, 46, 57, 11, 54, 53, 15, 16};
constexpr int testDeckFirstSort = 13;

/// With fewer objects than this among the hands, the cards have not been made yet.
constexpr std::size_t fewestCardObjects = 5;

constexpr Vec2 seatButtonSize{64, 56};
constexpr Vec2 buttonSize{200, 56};
constexpr float gap = 8;
constexpr float columnTop = 400;
constexpr Color idleFill = Color::grey(1);
constexpr Color takenFill = Color::hex(0x4D8DFF);

}  // namespace

using namespace protocol;

DebugPanel::DebugPanel(MatchFlow& flow, TableClient& client)
    : View(flow.presentation.view.game), flow_(flow), match_(flow.match), client_(client) {
    client.showNicks();
    useShortDeck();
    match_.state.round = 2;
    match_.options.firstTurnCard = rules::FirstTurnCard::jackOfClubs;
    // The target is held both in the rules' options and in the table's terms, and the two must
    // agree.
    match_.options.pointsToWin = match_.terms.pointsToWin = 12;

    Vec2 at{stage().center().x - 200, gap + buttonSize.y / 2};
    for (const GlobalSeat seat : allGlobalSeats) {
        seatButtons_[seat] =
            &addControl(toText(number(seat)), at, seatButtonSize, 30, [this, seat] { takeSeat(seat); });
        at.x += seatButtonSize.x + gap;
    }
    // Positions are centres. After the loop, x is right for another button 64 wide, so a button of
    // 200 moves on by (200 - 64) / 2 = 68 to keep the gap at 8.
    at.x += (buttonSize.x - seatButtonSize.x) / 2;
    addControl("START NEW GAME", at, buttonSize, 20, [this] { client_.startByHand(); });

    // NEW ROUND ends the deal as it stands and goes through the usual results, so the next deck is
    // asked for, or the match ended, just as after a played deal.
    const std::pair<std::string_view, Callback> column[] = {
        {"SYNC", [this] { sync(); }},
        {"SET CARDS", [this] { setCards(); }},
        {"NEW ROUND", [this] { flow_.showWinResults(match_.finishDeal()); }},
        {"RECONNECT", [this] { client_.reconnectByHand(); }},
    };
    at = {stage().width() - gap - buttonSize.x / 2, columnTop};
    for (const auto& [caption, action] : column) {
        addControl(caption, at, buttonSize, 20, action);
        at.y += buttonSize.y + gap;
    }
}

Shape& DebugPanel::addControl(std::string_view caption, Vec2 at, Vec2 size, float fontSize, Callback action) {
    Shape& plate = newRoundedRect(at, size, 10, idleFill);
    plate.alpha = flow_.manner.debugPanelAlpha;
    onRelease(plate, std::move(action));
    addLabel({.text = caption,
              .at = at,
              .size = fontSize,
              .font = PTSERIF,
              .color = Color::grey(0),
              .maxWidth = size.x - 2 * gap,
              .shadow = {}});
    return plate;
}

// The count goes into the options and the terms alike before the cards are rebuilt. It is repeated
// before the test deck is loaded, since that deck's 24 entries need this very set.
void DebugPanel::useShortDeck() {
    match_.options.cardsAmount = match_.terms.cardsAmount = Deck::cards24;
    match_.cards.initCards(Deck::cards24);
}

void DebugPanel::takeSeat(GlobalSeat seat) {
    // Nothing in the panel clears this again, so the results stay disguised for the rest of its
    // life.
    setDummyPlayers_ = true;
    for (const GlobalSeat each : allGlobalSeats) seatButtons_[each]->fill = each == seat ? takenFill : idleFill;
    client_.sitAmongDummies(seat);
}

void DebugPanel::sync() {
    TableView& view = flow_.presentation.view;
    if (view.cardsLayer.children().size() < fewestCardObjects) view.cards.createCards(match_.cards.deck());
    client_.syncGame();
}

void DebugPanel::setCards() {
    const GlobalSeat first = match_.seating.localToGlobalPlayer(match_.state.firstPlayerMove);
    const Envelope vars = toPeerEnvelope(PeerVars{first, first, match_.state.round});
    game.online.publish(vars.action, vars.value);

    GetDeck deck{.firstSort = testDeckFirstSort};
    // The list starts at position 36, while the deck's order counts up from 13, hence the
    // reversal: 16 lands on 13 and 56 on 36.
    for (const int id : testDeck | std::views::reverse) deck.order.push_back(Card::withId(id));
    useShortDeck();
    match_.getDeck(deck);
    client_.link.publish(deck);
    client_.deal();
    // Comes last, because a start is of use only to a table that already has its deck.
    client_.link.publish(StartNewGame{});
}

void DebugPanel::disguise(rewards::GameData& result) const {
    if (!setDummyPlayers_) return;
    for (rewards::PlayerResult& player : result.playersData) {
        // Every field left out, such as the level and the colour, falls back to its default. The
        // new value is complete before it is assigned, so the right side still reads the old
        // money, id and status.
        player = {.name = "TEST", .money = player.money, .uID = player.uID, .playerStatus = player.playerStatus};
    }
}

}  // namespace brambek::table
