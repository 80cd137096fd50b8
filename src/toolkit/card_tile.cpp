/*
 * Draws a card or a board from the catalogue in a cropped window with a row of stars, and
 * refreshes the stars when the visual is described anew. The type decides which layout is built;
 * the stars are added after it and so lie on top. A helper at the end offers similar redrawing to
 * other drawings of a visual.
 */
#include "toolkit/card_tile.h"

#include "shell/event_dispatcher.h"

namespace brambek {
namespace {

constexpr Vec2 cardWindow{250, 170};
constexpr float cardScale = 1.39f;
constexpr float cardTopMargin = 2;
constexpr Vec2 boardWindow{208, 174};
constexpr float boardScale = 0.8f;
constexpr int maxStars = 5;

}  // namespace

CardTile::CardTile(Game& game, const CardTileSpec& spec) : View(game) {
    const int id = spec.id == 0 ? 1 : spec.id;
    // An unknown id borrows its type and stars from the shipped default back, or else from an
    // empty `Visual`, while the picture is still asked for by `id`.
    auto row = game.catalogue.find(id);
    if (!row) row = game.catalogue.findShipped(defaultVisual(VisualType::back));
    const Visual visual = row.value_or(Visual{});
    type = spec.cardType.value_or(visual.type);
    stars = spec.stars.value_or(visual.stars);

    moveTo(spec.at);
    if (type == VisualType::board) {
        addBoard(id, spec.onlyImage);
    } else {
        addCard(id);
    }
    addStars();
    // A star count given by the caller is final, so news from the catalogue must not overwrite it.
    if (spec.stars) return;
    game.eventDispatcher.on<VisualDescribed>(*this, [this, id](const VisualDescribed& event) {
        if (event.id != id) return;
        if (const auto described = this->game.catalogue.find(id)) setStars(described->stars);
    });
}

// The card's upper part shows, as though it stood in the panel of stars.
void CardTile::addCard(int id) {
    container = &addClip({0, -82}, cardWindow);
    card = &getCardImage(*container, {id, type == VisualType::face ? "1-q" : ""}, type);
    card->addOverlay();
    card->setScale(cardScale);
    // A card 250 high, scaled to 347.5, moves down by (347.5 - 170) / 2 + 2 = 90.75, which leaves
    // its top edge 2 units inside the window.
    card->y = (card->size().y * cardScale - cardWindow.y) / 2 + cardTopMargin;
}

void CardTile::addBoard(int id, bool onlyImage) {
    container = &addClip({0, -75}, boardWindow);
    card = &getCardImage(*container, {id}, type);
    card->setScale(boardScale);
    if (onlyImage) {
        // A black ground the size of the scaled board; it is added after the board, so it must be
        // sent behind it.
        container->newRect({}, card->size() * boardScale, Color::grey(0)).toBack();
    } else {
        newRect({146, 0}, {1, 1}).isVisible = false;
    }
    frame = &newImage("images/appearance/bg-frame1", {0, -70}, Vec2{235, 201});
    selectedFrame = &newImage("images/appearance/bg-frame2", {0, -70}, Vec2{235, 201});
    setSelected(false);
}

void CardTile::addStars() {
    frameGroup = &addView();
    frameGroup->setScale(type == VisualType::board ? 0.67f : 1);
    starsTable = &frameGroup->newImage("images/appearance/stars-tablet", {}, Vec2{264, 97});
    starRow_ = &frameGroup->newGroup();
    setStars(stars);
}

void CardTile::setStars(int count) {
    stars = count;
    if (!starRow_) return;
    starRow_->removeChildren();
    // Five stars are drawn whatever the count: 3 gives three of `star1` and two of `star2`, and 7
    // gives five of `star1`.
    for (int i = 0; i < maxStars; ++i) {
        const char* const star = i < stars ? "images/appearance/star1" : "images/appearance/star2";
        starRow_->newImage(star, {-75 + 37 * i, 0}, Vec2{39, 38});
    }
}

void CardTile::setSelected(bool selected) {
    // Cards are built without frames, so selecting one changes nothing.
    if (!frame) return;
    frame->alpha = selected ? 0 : 1;
    selectedFrame->alpha = selected ? 1 : 0;
}

CardTile& showCardImage(const Builder& into, const CardTileSpec& spec) {
    return into.target().add<CardTile>(into.game, spec);
}

// `draw` runs at once, and again when the visual with this id is described. The view is emptied in
// between, so `draw` must add its content anew and keep no references to the earlier nodes.
void drawVisual(const Builder& into, int id, std::function<void(View&)> draw) {
    View& view = into.addView();
    draw(view);
    into.game.eventDispatcher.on<VisualDescribed>(view, [&view, id, draw](const VisualDescribed& event) {
        if (event.id != id) return;
        view.removeChildren();
        draw(view);
    });
}

}  // namespace brambek
