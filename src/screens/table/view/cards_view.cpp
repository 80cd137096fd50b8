/*
 * Turns what happens at the table into movements of card objects. createCards fills cardsGroup_,
 * and the other methods look their cards up there: find allows for a missing card, while
 * operator[] demands one that exists. Inserting a card into a layer puts it on top, so the order
 * of the loops decides which card covers which. Hands lie in one layer and tricks in another, and
 * liftOntoTable carries a card across. Each object's home() serves as the memory between calls,
 * for example for the places that two exchanged cards take over.
 */
#include "screens/table/view/cards_view.h"

#include <cmath>

#include "base/random.h"
#include "shell/sounds.h"
#include "toolkit/game.h"

namespace brambek::table {
namespace {

constexpr int pileTilt = 6;
constexpr float pileStep = 2;
/// The top card of a pile lies this many steps above the pile's foot, whatever the deck.
constexpr int pileTopStep = 36;
constexpr int dealScatterX = 40;
constexpr int dealScatterY = 50;
constexpr int flipInterval = 35;

void swapDepths(Group& layer, Node& one, Node& other) {
    // This index is read first because the next line moves the card. With one at 2 and other at 5,
    // one goes to 5 and then other to 2.
    const std::size_t oneIndex = layer.indexOf(one);
    layer.insert(layer.indexOf(other), one);
    layer.insert(oneIndex, other);
}

}  // namespace

CardsView::CardsView(Game& game, const Layout& layout, const TableStyle& style, Group& cardsLayer, Group& tableLayer)
    : game_(game), layout_(layout), style_(style), cardsLayer_(cardsLayer), tableLayer_(tableLayer) {}

void CardsView::createCards(Deck deck) {
    for (const auto& [card, object] : cardsGroup_) safeRemove(object);
    cardsGroup_.clear();
    deck_ = deck;
    // Spare cards get objects too, but are not in the order piled up below, so they wait off the
    // screen.
    for (const Card card : cardsOf(deck) | spareCards(deck)) {
        auto& object = cardsLayer_.add<CardObject>(game_, card, deck, style_.cards);
        // The listener is looked up at each touch, so it may be set after the cards are made.
        // Without one, the touch is reported as not handled.
        object.face().onTouch(
            [this, &object](const Touch& touch) { return touchListener && touchListener(object, touch); });
        cardsGroup_[card] = object;
    }
    pileUp(cardsOf(deck).list());
}

CardObject* CardsView::find(Card card) const {
    const auto found = cardsGroup_.find(card);
    return found == cardsGroup_.end() ? nullptr : found->second.get();
}

CardObject& CardsView::operator[](Card card) const {
    return *cardsGroup_.at(card);
}

void CardsView::pileUp(const CardList& order) {
    // All cards are cleared away first, so that those missing from the order stay off the screen.
    // closeCard also ends a flip, which place leaves running.
    for (const auto& [card, object] : cardsGroup_) {
        object->place({{-layout_.width, layout_.height / 2}});
        object->closeCard();
        object->shadeUnshadeCard(false);
        object->changeCardShadowType(CardObject::Shadow::none);
    }
    // From the bottom up, since the card inserted last lies on top.
    for (int depth = static_cast<int>(order.size()) - 1; depth >= 0; --depth) {
        CardObject* object = find(order[depth]);
        if (!object) continue;
        cardsLayer_.insert(*object);
        // In a deck of 32, the top card has depth 0 and lies 32 - 2 * 36 = -40 from the centre,
        // thus above it; the lowest, at depth 31, lies at 32 - 2 * 5 = 22.
        object->place(
            {layout_.center() + Vec2{0, cardCount(deck_) - pileStep * (pileTopStep - depth)}, jitter(pileTilt)});
        // Only the lowest card casts a shadow: thirty of them would add up to a black rim.
        if (order[depth] == order.back()) object->changeCardShadowType(CardObject::Shadow::bot);
    }
}

void CardsView::deal(Card card, Seat seat) {
    CardObject& object = (*this)[card];
    cardsLayer_.insert(object);
    object.closeCard();
    object.changeCardShadowType(CardObject::Shadow::bot);
    Vec2 scatter{jitter(dealScatterX), jitter(dealScatterY)};
    const float tilt = jitter(seat == Seat::one ? cardRotationRange : opponentCardRotationRange);
    Pose pose{style_.dealTargets[seat], baseRotation(seat) + tilt};
    if (sitsAtSide(seat)) {
        // A side seat's name runs along the inner edge of its hand: the cards land at the hand's size, and never
        // nearer the middle than the hand lies.
        scatter.x = std::abs(scatter.x) * (seat == Seat::two ? -1 : 1);
        if (!style_.useOldLayout) pose.scale = layout_.fanPose(seat, 0, 1).scale;
    }
    pose.at += scatter;
    object.flyTo(pose, dealTime);
}

void CardsView::sortDealtCards(Seat seat, CardList order) {
    if (style_.useOldLayout) return layOutLine(seat, std::move(order));
    layOutFan(seat, order);
}

void CardsView::sortCardsPlayer(Seat seat, CardList order) {
    // The hand is passed as a copy, and the order is needed again below for the flips.
    sortDealtCards(seat, order);
    if (!style_.openHands[seat]) return;
    int delay = 0;
    for (const Card card : order) {
        CardObject& object = (*this)[card];
        // In the old layout the cards are open by now, so this wave of flips is seen only in a
        // fan. The delay grows for open cards as well: the third card always turns after 70 ms.
        if (!object.isOpen()) object.openLater(delay);
        delay += flipInterval;
    }
}

void CardsView::layOutFan(Seat seat, const CardList& order) {
    const int count = static_cast<int>(order.size());
    for (int index = 0; index < count; ++index) {
        CardObject& object = (*this)[order[index]];
        cardsLayer_.insert(object);
        object.changeCardShadowType(seat == Seat::one ? CardObject::Shadow::player : CardObject::Shadow::bot);
        object.flyTo(layout_.fanPose(seat, index, count), layoutTime);
    }
}

void CardsView::layOutLine(Seat seat, CardList order) {
    // The order is this method's own copy, so shuffling it does not disturb the caller's hand.
    if (!style_.openHands[seat]) game_.random.shuffle(order);
    const int count = static_cast<int>(order.size());
    for (int index = 0; index < count; ++index) {
        CardObject& object = (*this)[order[index]];
        cardsLayer_.insert(object);
        if (style_.openHands[seat]) object.openCard();
        object.flyTo(linePose(seat, index, count), layoutTime);
    }
}

Pose CardsView::linePose(Seat seat, int index, int count) const {
    const LineZone& zone = style_.lines[seat];
    // The count is at least 1, as the only caller is a loop over the hand. Cards stand at the
    // start of their steps: five cards from 280 to 515 lie at 280, 327, 374, 421 and 468. Seat
    // three faces the other way, so its first card lies one step before the end and its last at
    // the start.
    const float step = (zone.end - zone.start) / count;
    const float along = seat == Seat::three ? zone.end - (index + 1) * step : zone.start + index * step;
    float across = jitter(lineScatter);
    // As in the deal, a side seat's cards stray only outwards, off its name.
    if (sitsAtSide(seat)) across = std::abs(across) * (seat == Seat::two ? -1 : 1);
    const Vec2 at = sitsAtSide(seat) ? Vec2{zone.center.x + across, along} : Vec2{along, zone.center.y + across};
    return {at, baseRotation(seat) + jitter(cardRotationRange), style_.openHands[seat] ? player1CardInHandScale : 1};
}

Pose CardsView::trickPose(Seat seat) const {
    return {layout_.attackPlayerZone(seat), jitter(cardRotationRange), trickScale};
}

CardObject& CardsView::liftOntoTable(Card card) {
    CardObject& object = (*this)[card];
    // Released before any flight, because a held card would only note its new home and stay under
    // the finger.
    object.release();
    object.changeCardShadowType(CardObject::Shadow::bot);
    tableLayer_.insert(object);
    return object;
}

void CardsView::putCardOnTable(Card card, Seat seat) {
    CardObject& object = liftOntoTable(card);
    object.openCard(seat);
    Pose pose = trickPose(seat);
    // A card from an open hand keeps the tilt it had there, unless the style wants a new one. It
    // has to be read before flyTo overwrites the home.
    if (style_.openHands[seat] && !style_.tiltsOpenPlays) pose.rotation = object.home().rotation;
    object.flyTo(pose, playTime);
    game_.sounds.play(game_.sounds.place);
}

void CardsView::placeOnTable(Card card, Seat seat) {
    CardObject& object = liftOntoTable(card);
    // Opened without a flip, then placed at normal size, so that all the player sees is the card
    // settling to the trick's scale.
    object.openCard(seat, true);
    const Vec2 spot = layout_.attackPlayerZone(seat);
    object.place({spot});
    object.flyTo({spot, 0, trickScale}, settleTime);
}

void CardsView::flyToWinner(CardObject& object, Seat winner) const {
    // Only the position changes: the card keeps its tilt and size on the way out.
    object.flyTo({layout_.endTurnZone(winner), object.home().rotation, object.home().scale}, collectTime);
}

void CardsView::collect(CardSet trick, Seat winner) {
    for (const Card card : trick) {
        CardObject& object = (*this)[card];
        // Closing also drops steps left by collectLater, which would otherwise send the card off a
        // second time.
        object.closeCard();
        object.shadeUnshadeCard(false);
        flyToWinner(object, winner);
    }
}

void CardsView::collectLater(CardSet trick, Seat winner) {
    for (const Card card : trick) {
        CardObject& object = (*this)[card];
        // Both delays count from now: the flight starts after 2000 ms and the card closes after
        // 2800. Placing or closing the card earlier cancels both.
        object.later(trickRestTime, [this, &object, winner] { flyToWinner(object, winner); });
        object.later(trickRestTime + collectTime, [&object] { object.closeCard(); });
    }
}

void CardsView::placeTaken(Card card, Seat winner) {
    CardObject& object = (*this)[card];
    object.openCard(winner, true);
    object.place({layout_.attackPlayerZone(winner)});
    object.flyTo({{-layout_.width, -layout_.height}}, settleTime);
}

void CardsView::exchange(Card first, Seat firstTo, Card second, Seat secondTo) {
    const auto send = [this](CardObject& object, Seat to, const Pose& place) {
        // Without this, a card under the finger would not fly to its new hand.
        object.release();
        object.shadeUnshadeCard(false);
        if (style_.openHands[to]) {
            object.openCard();
        } else {
            object.closeCard();
        }
        if (!style_.useOldLayout) {
            object.changeCardShadowType(to == Seat::one ? CardObject::Shadow::player : CardObject::Shadow::bot);
        }
        object.flyTo(place, exchangeTime);
    };
    CardObject& one = (*this)[first];
    CardObject& other = (*this)[second];
    // Depths are comparable only within one layer, so nothing is swapped if either card has left
    // the hands.
    if (one.parent() == &cardsLayer_ && other.parent() == &cardsLayer_) swapDepths(cardsLayer_, one, other);
    // A copy, not a reference: sending the first card overwrites its home, which the second still
    // needs. The pose brings the scale along, so each card takes the size that suits its new hand.
    const Pose onePlace = one.home();
    send(one, firstTo, other.home());
    send(other, secondTo, onePlace);
}

void CardsView::shadeAllBut(CardSet cards, CardSet lit) {
    for (const Card card : cards) {
        // Callers may pass every card there is, as unshadeAllCardsInDeck does, so those without an
        // object are skipped.
        if (CardObject* object = find(card)) object->shadeUnshadeCard(!lit.contains(card));
    }
}

float CardsView::jitter(int range) const {
    // Serves both angles and offsets: the caller decides whether the range means degrees or
    // pixels.
    return static_cast<float>(game_.random.between(-range, range));
}

}  // namespace brambek::table
