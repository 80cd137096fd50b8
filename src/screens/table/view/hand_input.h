#pragma once
/// What the finger does with cards: dragging or tapping one to play it, and picking one to give away.

#include <functional>

#include "screens/table/view/cards_view.h"

namespace brambek::table {

/// The table is asked twice, when a card is touched and again when it is let go, because much can happen in between.
class HandInput : public Owner {
public:
    explicit HandInput(CardsView& cards);

    /// Whether the card may be picked up now.
    std::function<bool(Card)> canLift;
    /// A card was let go. `offered` when that happened over the table, or after a tap. The table plays an offered
    /// card and returns true, or returns false to send the card back to its hand.
    std::function<bool(Card, bool offered)> onRelease;
    bool tapPlays = true;

    /// Until one of `cards` is touched, nothing can be dragged.
    void startPick(CardSet cards, std::function<void(Card)> onPicked);
    void cancelPick();
    /// Empty unless a pick is open.
    CardSet pickable() const { return pickable_; }

    /// Takes a held card away from the finger and sends it back to its hand.
    void returnHeldCard();

private:
    bool startDrag(CardObject& object, const Touch& touch);
    bool pick(Card card, const Touch& touch);
    void drop(CardObject& object, const Touch& touch);

    Handle<CardObject> currentCard_;
    Vec2 grip_;
    double lastTouchTime_ = 0;
    CardSet pickable_;
    std::function<void(Card)> onPicked_;
};

}  // namespace brambek::table
