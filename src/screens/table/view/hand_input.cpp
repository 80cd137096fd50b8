/*
 * Turns touches on cards into plays, returns and picks. The one listener set on the cards view
 * sends a touch to the drag path while `pickable_` is empty and to the pick path otherwise. A
 * dragged card is held until the finger lifts; then `onRelease` decides whether it is played or
 * slides home.
 */
#include "screens/table/view/hand_input.h"

#include "engine/stage.h"

namespace brambek::table {
namespace {

constexpr double longestTap = 200;
constexpr int returnTime = 300;
/// A card that is let go below this line is still in the hand.
constexpr float playLine = Stage::contentHeight * 4 / 5;

void slideBack(CardObject& object) {
    // The lock lasts as long as the flight, so `startDrag` takes a touch on the card but doesn't
    // lift it midway.
    object.isLocked = true;
    object.flyTo(object.home(), returnTime);
    object.after(returnTime, [&object] { object.isLocked = false; });
}

}  // namespace

HandInput::HandInput(CardsView& cards) {
    cards.touchListener = [this](CardObject& object, const Touch& touch) {
        return pickable_.empty() ? startDrag(object, touch) : pick(object.card(), touch);
    };
}

bool HandInput::startDrag(CardObject& object, const Touch& touch) {
    if (touch.phase == TouchPhase::began) {
        returnHeldCard();
        if (!canLift || !canLift(object.card())) return false;
        if (object.isLocked) return true;
        currentCard_ = object;
        lastTouchTime_ = object.stage().now();
        grip_ = touch.at - object.position();
        object.hold();
        return true;
    }
    if (!object.isHeld()) return false;
    if (touch.isOver()) {
        drop(object, touch);
    } else {
        object.moveTo(touch.at - grip_);
    }
    return true;
}

void HandInput::drop(CardObject& object, const Touch& touch) {
    // Cleared before `onRelease` runs, so a call to `returnHeldCard` from there finds nothing to
    // send back.
    currentCard_ = {};
    object.release();
    const bool tapped = tapPlays && object.stage().now() - lastTouchTime_ < longestTap;
    if (!onRelease || !onRelease(object.card(), tapped || touch.at.y < playLine)) slideBack(object);
}

void HandInput::returnHeldCard() {
    const Handle<CardObject> object = std::exchange(currentCard_, {});
    if (!object || !object->isHeld()) return;
    object->release();
    slideBack(*object);
}

void HandInput::startPick(CardSet cards, std::function<void(Card)> onPicked) {
    returnHeldCard();
    pickable_ = cards;
    onPicked_ = std::move(onPicked);
}

void HandInput::cancelPick() {
    pickable_ = {};
    onPicked_ = {};
}

bool HandInput::pick(Card card, const Touch& touch) {
    if (!pickable_.contains(card)) return false;
    if (touch.phase == TouchPhase::ended) {
        // The pick is closed before its callback runs, so the callback can start a new pick
        // without having it cancelled.
        const auto onPicked = std::move(onPicked_);
        cancelPick();
        onPicked(card);
    }
    return true;
}

}  // namespace brambek::table
