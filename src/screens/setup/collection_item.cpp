#include "screens/setup/collection_item.h"

#include "screens/setup/collection.h"
#include "toolkit/card_tile.h"
#include "toolkit/press.h"

namespace brambek::setup {
namespace {

/// Where the marks stand on the tile of one type. A table's selection frame is part of its tile.
struct Trim {
    std::string_view glow;
    Vec2 glowAt;
    Vec2 upperRight;
    float ribbonScale;
    float tickScale;
    /// So that neighbours do not overlap.
    float tabletScale;
};

constexpr Trim faceTrim{"images/appearance/card-glow.png", {0, -79}, {108, -165}, 0.8f, 1.3f, 0.9f};
constexpr Trim backTrim{"images/appearance/card-glow-big.png", {0, -72}, {68, -168}, 0.6f, 0.8f, 0.585f};
constexpr Trim boardTrim{{}, {}, {106, -160}, 0.8f, 1.3f, 0.67f};

constexpr Vec2 eyeAt{-44, -146};
constexpr Vec2 eyeSize{70, 60};
constexpr float hiddenAlpha = 0.5f;

const Trim& trimOf(VisualType type) {
    if (type == VisualType::face) return faceTrim;
    return type == VisualType::back ? backTrim : boardTrim;
}

}  // namespace

CollectionItem::CollectionItem(Game& game, const Visual& visual, bool isNew, Callback onChoose)
    : View(game),
      id(visual.id),
      tile_(
          showCardImage(*this, {.id = visual.id, .onlyImage = true, .stars = visual.stars, .cardType = visual.type})) {
    const Trim& trim = trimOf(visual.type);
    if (visual.type == VisualType::back) showWholeBack();
    if (!trim.glow.empty()) marks_.push_back(&tile_.addPicture({.image = trim.glow, .at = trim.glowAt}));

    tile_.frameGroup->toFront();
    tile_.frameGroup->setScale(trim.tabletScale);
    Picture& litTablet = tile_.frameGroup->addPicture({.image = "images/appearance/stars-tablet2"});
    tile_.frameGroup->insert(1, litTablet);
    marks_.push_back(&litTablet);

    if (isNew) {
        ribbon_ = tile_.addPicture({.image = "images/shop-new/ribbon-new",
                                    .at = trim.upperRight,
                                    .scale = trim.ribbonScale,
                                    .anchor = anchor::topRight});
    }
    const Vec2 tickAt = trim.upperRight + Vec2{-18, 20} * trim.tickScale;
    marks_.push_back(&tile_.addPicture({.image = "images/netplay/galka", .at = tickAt, .scale = trim.tickScale}));
    setSelected(false);

    // The window is wider than the card in it, and would take the touches meant for the neighbours.
    tile_.container->width = std::min(tile_.container->width, tile_.card->size().x * tile_.card->xScale);
    onRelease(*this, [this, onChoose = std::move(onChoose)] {
        push(*this);
        onChoose();
    });
    if (visual.type == VisualType::back) addEye();
}

void CollectionItem::setSelected(bool selected) {
    for (Node* mark : marks_) mark->isVisible = selected;
    tile_.setSelected(selected);
    if (selected) safeRemove(ribbon_);
}

void CollectionItem::showWholeBack() {
    tile_.container->height = 230;
    tile_.container->y = -90;
    tile_.card->setScale(0.86f);
    tile_.card->y = 29;
    tile_.frameGroup->y = 15;
}

void CollectionItem::addEye() {
    const auto showVisibility = [this] { alpha = isBackHidden(game, id) ? hiddenAlpha : 1; };
    showVisibility();
    addPicture({.image = "images/appearance/eye-act", .at = eyeAt, .size = eyeSize});
    // Half again the eye's size, but for the side by the back before this one, which it would reach into.
    const Vec2 zone = eyeSize * 1.5f;
    const float left = eyeAt.x - eyeSize.x / 2;
    const float right = eyeAt.x + zone.x / 2;
    addTapArea({(left + right) / 2, eyeAt.y}, {right - left, zone.y}, [this, showVisibility] {
        setBackHidden(game, id, !isBackHidden(game, id));
        showVisibility();
    });
}

}  // namespace brambek::setup
