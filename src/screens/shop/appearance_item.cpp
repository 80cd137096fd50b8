/*
 * Builds one shop tile: the category selects a layout of pictures, and a price button is then
 * placed over it and returned to the caller. Covers and decks share a layout that differs in
 * background and card side, while sets and tables have their own. The visuals are drawn through
 * callbacks given to `drawVisual`, which hold copies of the ids rather than the item.
 */
#include "screens/shop/appearance_item.h"

#include "base/numbers.h"
#include "screens/common/card_reveal.h"
#include "screens/shop/price_button.h"
#include "services/payments.h"
#include "toolkit/formats.h"

namespace brambek::shop {
namespace {

constexpr float priceWidth = 145;
constexpr float tileButtonY = 168;
constexpr float tableButtonY = 96;
constexpr float tableButtonScale = 0.84f;
constexpr float setCardScale = 0.66f;

/// An item with a store product is charged money whatever its other prices are, so that is what the button says.
PriceLook priceOf(const Game& game, const AppearanceItem& item) {
    if (!item.purchaseName.empty()) return {PriceLook::money, game.payments.localPrice(item.purchaseName)};
    // The order of the tests decides which price is shown. A bundle without a store product has no
    // price text, and an item with 5 crystals and 300 coins shows the 5 crystals. Coins are what
    // remains, even when they are 0.
    if (item.bundle) return {PriceLook::nothing};
    if (item.crystals != 0) return {PriceLook::crystals, toText(item.crystals)};
    return {PriceLook::coins, spare_number(item.coins)};
}

void addPremiumBadge(View& place, Vec2 at) {
    place.addPicture({.image = "images/shop-new/premium-badge", .at = at});
}

void addCard(View& place, const AppearanceItem& item, VisualType type) {
    place.addPicture(
        {.image = type == VisualType::face ? "images/shop-new/tile-decks" : "images/shop-new/tile-covers"});
    place.addPicture({.image = "images/shop-new/tile-laurel", .at = {0, -44}});
    drawVisual(place, item.id, [id = item.id, type](View& view) {
        CardTile& tile = showWholeVisual(view, {.id = id, .at = {0, -54}, .cardType = type}, 212);
        tile.setScale(0.68f);
        tile.frameGroup->setScale(1.25f);
    });
    // Only covers and decks can carry this ribbon; the layouts of sets and tables do not read
    // `isNew`.
    if (item.isNew) place.addPicture({.image = "images/shop-new/ribbon-new", .at = {38, -134}, .scale = 0.8f});
    if (item.premiumOnly) addPremiumBadge(place, {76, 18});
}

void addTable(View& place, const AppearanceItem& item) {
    place.addPicture({.image = "images/shop-new/tile-tables"});
    drawVisual(place, item.id, [id = item.id](View& view) {
        showCardImage(view, {.id = id, .at = {0, 40}, .cardType = VisualType::board}).setScale(0.94f);
    });
    if (item.premiumOnly) addPremiumBadge(place, {108, -90});
}

void addSetCard(View& place, int id, Vec2 at, float rotation) {
    drawVisual(place, id, [=](View& view) {
        CardTile& tile = showWholeVisual(view, {.id = id, .at = at});
        tile.frameGroup->remove();
        tile.rotation = rotation;
        // Divides by the card's own scale so that cards of different sizes come out alike: a card
        // at 0.5 gets a tile scale of 1.32, and 1.32 times 0.5 is 0.66 again. The card's `xScale`
        // must not be 0.
        tile.setScale(setCardScale / tile.card->xScale);
    });
}

void addSet(View& place, const AppearanceItem& item) {
    constexpr Vec2 middle{0, -66};
    place.addPicture({.image = "images/shop-new/tile-sets"});
    // Guards the three indices below. A set with fewer visuals shows no cards at all, and visuals
    // after the third are not drawn.
    if (item.visuals.size() >= 3) {
        // The tilted side cards are added first, then the shadow, then the first visual, so that
        // the middle card lies over the others.
        addSetCard(place, item.visuals[2], {-48, -34}, -15);
        addSetCard(place, item.visuals[1], {48, -34}, 15);
        place.addPicture({.image = "images/cards/player-card-shadow", .at = middle, .scale = setCardScale});
        addSetCard(place, item.visuals[0], middle, 0);
    }
    place.addPicture({.image = "images/shop-new/set-glow", .at = {0, 52}, .blend = Blend::add});
    place.addPicture({.image = "images/premium-masti", .at = {0, 104}, .scale = 0.62f});
}

Button& showButton(View& place, const AppearanceItem& item, bool isTable, Callback onPress) {
    PriceLook price = priceOf(place.game, item);
    // `priceOf` settles only the kind and the text; size and place are filled in here because they
    // depend on the tile. A table's button sits higher, at 96 instead of 168, and is scaled to
    // 0.84.
    price.maxWidth = priceWidth;
    price.at = {0, isTable ? tableButtonY : tileButtonY};
    price.scale = isTable ? tableButtonScale : 1;
    return addPriceButton(place, price, std::move(onPress));
}

}  // namespace

Button& addAppearanceItem(View& place, const AppearanceItem& item, AppearanceCategory category, Callback onPress) {
    using enum AppearanceCategory;
    switch (category) {
        case covers: addCard(place, item, VisualType::back); break;
        case decks: addCard(place, item, VisualType::face); break;
        case sets: addSet(place, item); break;
        case tables: addTable(place, item); break;
    }
    return showButton(place, item, category == tables, std::move(onPress));
}

}  // namespace brambek::shop
