/*
 * Draws the card back of the week with its laurel, flares and ribbons, and a button to claim it.
 * The button is built from what the catalogue says of ownership, so it is built again after a
 * claim. A player without premium is led to the premium window instead.
 */
#include "screens/rewards/weekly_cover.h"

#include "screens/common/card_reveal.h"
#include "screens/common/lights.h"
#include "screens/rewards/tier_look.h"
#include "screens/shop/premium_window.h"
#include "shell/player.h"
#include "toolkit/button.h"

namespace brambek::rewards {
namespace {

constexpr float titleY = -188;
constexpr Vec2 cardAt{0, -22};

}  // namespace

WeeklyCover::WeeklyCover(Game& game, const DailyReward& daily)
    : View(game), cardID_(daily.premiumCard), cardType_(daily.cardType) {
    addPicture({.image = "images/daily-reward/light-add", .at = cardAt, .blend = Blend::add});
    shining(addPicture({.image = "images/daily-reward/laurel", .at = cardAt + Vec2{0, 14}}));

    CardTile& tile =
        showWholeVisual(*this, {.id = cardID_, .at = cardAt, .stars = daily.cardStars, .cardType = cardType_}, 248);
    // The tile as a whole shrinks to 0.64, so the frame group is enlarged to make up for part of
    // it: 0.64 × 1.4 is about 0.9.
    tile.setScale(0.64f);
    tile.card->card.effect = Effect::premiumShine();
    tile.starsTable->remove();
    tile.frameGroup->setScale(1.4f);
    for (const Vec2 offset : {Vec2{-66, -104}, Vec2{70, 84}})
        addFlickeringFlare(*this, cardAt + offset, {0.5, 0.3, 1000});

    addPicture({.image = tierLook(premiumTier).ribbon(), .at = {0, 186}, .scale = 0.85});
    addPicture({.image = "images/daily-reward/title-ribbon", .at = {0, titleY}, .scale = 0.94});
    addLabel({.key = "card_back_of_the_week", .at = {0, titleY - 6}, .size = 22, .font = PTSERIF, .maxWidth = 180});
    rebuildButton();
}

// Replaces the button rather than changing it, since the label is fixed when it is made. On the
// first call, from the constructor, there is no old button to remove.
void WeeklyCover::rebuildButton() {
    const bool isOwned = game.catalogue.owns(cardID_);
    safeRemove(button_);
    button_ = addButton({.image = "images/daily-reward/cover-btn",
                         .label = isOwned ? "received" : "get",
                         .at = {0, 250},
                         .silent = true},
                        [this] { claim(); });
    button_->setEnabled(!isOwned);
}

void WeeklyCover::claim() {
    if (!game.player.isPremium) return shop::showPremiumWindow(game);
    // The card is shown only from the callback. The button is rebuilt first, so ownership is read
    // afresh before the reveal opens.
    getPremiumCard(game, cardID_, *this, [this] {
        rebuildButton();
        getPremiumCardAnmiation(game, cardID_, cardType_);
    });
}

}  // namespace brambek::rewards
