/*
 * Plays a timed show in a dialog that closes after its lifetime at the latest. The constructor
 * schedules everything at once through delays: the card grows from a speck to its place, empty
 * star slots pop up, a glow may fade in, and the earned stars fill the slots last. The way a tile
 * is stripped to its bare picture is shared with other callers through showWholeVisual.
 */
#include "screens/common/card_reveal.h"

#include "screens/common/lights.h"
#include "screens/common/reveal.h"
#include "shell/event_dispatcher.h"

namespace brambek {
namespace {

constexpr Vec2 cardPlace{0, -45};
constexpr float titleY = -315;
constexpr float starsY = 235;
constexpr float starPitch = 55;
constexpr int starSlots = 5;
constexpr float seedScale = 0.05f;

// The card travels from 600 to 1600. The empty slots start popping from 1300 to 1700, 100 apart.
// The earned stars follow from 2000, 400 apart, so a fifth one starts at 3600 and is full at 3900,
// well before the lifetime ends.
constexpr int cardSetsOut = 600;
constexpr int starsAppear = 1200;
constexpr int glowAppears = 1400;
constexpr int cardArrives = 1600;
constexpr int lifetime = 8000;

struct Sizes {
    float cardScale;
    float glow;
};
constexpr Sizes cardSizes{1.16f, 1024};
constexpr Sizes boardSizes{4.34f, 1536};

class CardReveal : public Reveal {
public:
    CardReveal(Game& game, int cardID, VisualType cardType, RevealOptions options) : Reveal(game, 500, lifetime) {
        y += options.verticalOffset;
        // The delay counts from the card's start: a fadeDelay of 400 darkens the backdrop from
        // 1000 to 1200. With 0 the blocker stays as Reveal made it.
        if (options.fadeDelay != 0) {
            blocker.alpha = 0;
            blocker.animate({.time = 200, .delay = options.fadeDelay + cardSetsOut, .alpha = 1});
        }
        const Sizes sizes = cardType == VisualType::board ? boardSizes : cardSizes;
        // Added before the card, so that it is drawn behind it.
        if (options.useGlow) addGlow(options, sizes.glow);
        if (!options.title.empty()) {
            addLabel({.key = options.title,
                      .at = {0, titleY},
                      .size = 48,
                      .font = PTSERIF,
                      .color = Color::hex(0xFFA800),
                      .maxWidth = 960});
        }

        CardTile& tile = addCard(cardID, cardType, options);
        tile.animate({.time = cardArrives - cardSetsOut,
                      .delay = cardSetsOut,
                      .to = cardPlace,
                      .alpha = 1,
                      .scale = sizes.cardScale,
                      .easing = options.useGlow ? Easing::outCubic : Easing::outBack});
        addStars(tile);
        // The handler is tied to the stage's root and captures nothing of the reveal, so it does
        // not depend on the reveal still standing. The event goes out first, so its listeners hear
        // of this closing before onClosed can open another window.
        closed.connect(game.stage.root(), [&game, onClosed = std::move(options.onClosed)] {
            game.eventDispatcher.dispatch(LootBoxRemoved{});
            if (onClosed) onClosed();
        });
    }

private:
    void addGlow(const RevealOptions& options, float size) {
        Picture& glow = addTurningGlow(*this, cardPlace, size);
        glow.effect = Effect::hue(static_cast<float>(lootBoxOf(options.lootBoxType).glowHue));
        glow.alpha = 0;
        glow.animate({.time = 800, .delay = glowAppears, .alpha = options.useAlpha});
    }

    CardTile& addCard(int id, VisualType type, const RevealOptions& options) {
        CardTile& tile = showWholeVisual(
            *this,
            {.id = id, .at = options.startPosition.value_or(cardPlace), .stars = options.stars, .cardType = type});
        // The reveal pops its own row of stars, so the tile's group is taken away.
        tile.frameGroup->remove();
        if (type == VisualType::board) showFullBoard(tile, id);
        tile.card->card.effect = Effect::premiumShine();
        tile.alpha = 0;
        tile.setScale(seedScale);
        return tile;
    }

    /// Magnified this much, the small preview would be a blur and fill the screen's height.
    static void showFullBoard(CardTile& tile, int id) {
        // The width must be read before the preview is removed. The big picture is scaled to that
        // same width, so the tile can grow as planned: a preview 100 wide and a picture 400 wide
        // give a scale of 0.25.
        const float width = tile.card->size().x * tile.card->xScale;
        tile.container->removeChildren();
        tile.card = &getCardImage(*tile.container, {.visual = id, .isBig = true}, VisualType::board);
        tile.card->setScale(width / tile.card->size().x);
        // This scale cancels the tile's final 4.34, so the frame ends up at its natural size.
        tile.addPicture({.image = "images/level_gifts/board-frame", .scale = 1 / boardSizes.cardScale}).toBack();
    }

    void addStars(const CardTile& tile) {
        addPicture({.image = "images/appearance/stars-tablet", .at = {0, starsY}, .scale = 1.43, .alpha = 0})
            .animate({.time = 350, .delay = starsAppear, .alpha = 1});
        for (int i = 1; i <= starSlots; ++i) popStar("images/appearance/star2", i, starsAppear + 100 * i, 150);
        // By then the tile knows the stars even of a design that had to be fetched.
        after(cardArrives, [this, &tile] {
            for (int i = 1; i <= std::min(tile.stars, starSlots); ++i)
                popStar("images/appearance/star1", i, 400 * i, 300);
        });
    }

    void popStar(std::string_view image, int slot, int delay, int time) {
        // Slot 3 is the middle one, so slots 1 to 5 stand at -110, -55, 0, 55 and 110.
        const Vec2 at{starPitch * static_cast<float>(slot - (starSlots + 1) / 2), starsY};
        addPicture({.image = image, .at = at, .scale = seedScale, .alpha = 0})
            .animate({.time = time, .delay = delay, .alpha = 1, .scale = 1.43, .easing = Easing::outBack});
    }
};

}  // namespace

Group& getPremiumCardAnmiation(Game& game, int cardID, VisualType cardType, RevealOptions options) {
    // An id of 0 still gets its reveal, but nothing is added to the collection.
    if (cardID != 0) game.catalogue.addNewCardToCollection(cardID);
    return openDialog<CardReveal>(game, cardID, cardType, std::move(options));
}

CardTile& showWholeVisual(const Builder& into, CardTileSpec spec, float starsY) {
    spec.onlyImage = true;
    CardTile& tile = showCardImage(into, spec);
    tile.container->width = 500;
    tile.container->height = 1000;
    tile.container->moveTo({});
    tile.card->moveTo({});
    tile.frameGroup->y = starsY;
    // Each pointer is cleared as its picture goes, so the tile keeps none to a removed frame.
    // Either may already be null.
    for (Picture** frame : {&tile.frame, &tile.selectedFrame}) {
        if (*frame) std::exchange(*frame, nullptr)->remove();
    }
    return tile;
}

}  // namespace brambek
