#pragma once
/// All the cards of a table and everything they do: the pile, the deal, the hands, the trick and the hints.

#include <map>

#include "base/signal.h"
#include "engine/touch.h"
#include "screens/table/view/card_object.h"

namespace brambek::table {

/// It is told what has happened and shows it; it keeps no deal and knows no turn. Nothing here calls back when a
/// movement ends: a table waits for the times below on timers of its own, which no other movement can cut short.
class CardsView : public Owner {
public:
    static constexpr int dealInterval = 100;
    static constexpr int dealTime = 1000;
    static constexpr int layoutTime = 400;
    static constexpr int playTime = 300;
    /// How long a full trick lies on the table, and how long it then flies.
    static constexpr int trickRestTime = 2000;
    static constexpr int collectTime = 800;
    static constexpr int exchangeTime = 1500;
    /// How long the trick of a restored table takes to settle, and its taken cards to leave.
    static constexpr int settleTime = 200;

    /// Hands lie in `cardsLayer`, the trick in `tableLayer`.
    CardsView(Game& game, const Layout& layout, const TableStyle& style, Group& cardsLayer, Group& tableLayer);

    /// Replaces all card objects by those of `deck`, piled up.
    void createCards(Deck deck);
    Deck deck() const { return deck_; }
    const CardStyle& cardStyle() const { return style_.cards; }
    /// Null for a card that this deck does not have.
    CardObject* find(Card card) const;
    CardObject& operator[](Card card) const;

    /// Lays `order` face down in the middle, its first card on top, and every other card off the screen.
    void pileUp(const CardList& order);
    void deal(Card card, Seat seat);

    /// Lays a hand out, left to right as its player sees it, and turns it face up if it is an open one. A closed
    /// hand in a line takes a random order.
    void sortCardsPlayer(Seat seat, CardList order);
    /// The first layout after a deal, which leaves a fan face down.
    void sortDealtCards(Seat seat, CardList order);

    void putCardOnTable(Card card, Seat seat);
    /// Turns the trick face down and sends it off the screen on the winner's side.
    void collect(CardSet trick, Seat winner);
    /// Lets the trick rest first, and turns it over only when it has gone.
    void collectLater(CardSet trick, Seat winner);
    /// Swaps two cards of two hands. Each ends up open or closed, and as large, as suits its new hand.
    void exchange(Card first, Seat firstTo, Card second, Seat secondTo);

    /// For a table that is restored. Each of these cards starts face up at its seat's spot: a card of the trick
    /// straightens up there, and a taken one leaves the screen at the top left.
    void placeOnTable(Card card, Seat seat);
    void placeTaken(Card card, Seat winner);

    /// Shades those of `cards` that are not in `lit`, and unshades the others.
    void shadeAllBut(CardSet cards, CardSet lit);
    void unshade(CardSet cards) { shadeAllBut(cards, cards); }
    void unshadeAllCardsInDeck() { unshade(rules::allCards); }

    /// Offered each touch on an open card; see `HandInput`.
    std::function<bool(CardObject&, const Touch&)> touchListener;

private:
    void layOutFan(Seat seat, const CardList& order);
    void layOutLine(Seat seat, CardList order);
    Pose linePose(Seat seat, int index, int count) const;
    Pose trickPose(Seat seat) const;
    CardObject& liftOntoTable(Card card);
    void flyToWinner(CardObject& object, Seat winner) const;
    float jitter(int range) const;

    Game& game_;
    Layout layout_;
    TableStyle style_;
    Group& cardsLayer_;
    Group& tableLayer_;
    Deck deck_ = Deck::cards32;
    std::map<Card, Handle<CardObject>> cardsGroup_;
};

}  // namespace brambek::table
