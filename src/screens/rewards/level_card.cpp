/*
 * Draws one card of the reward track and carries out its claim. `renderItem` clears the card and
 * builds it anew from `reward_` and `globalRank_`: the prize by its type, the rank image, the
 * level, and last the button or plate that tells its state. A press on the button goes through
 * `collect` to the server, and a granted claim goes on to `celebrate`, which picks the show for
 * the prize. `markReceived` then redraws the card: at once for most prizes, but for currency only
 * when the coins have been transferred.
 */
#include "screens/rewards/level_card.h"

#include "base/numbers.h"
#include "base/random.h"
#include "screens/common/card_reveal.h"
#include "screens/common/counting_header_bar.h"
#include "screens/common/lights.h"
#include "screens/common/money_animation.h"
#include "screens/common/reveal.h"
#include "screens/common/reward_blocks.h"
#include "screens/rewards/prize_reveals.h"
#include "services/server_api.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "shell/session.h"
#include "toolkit/avatar.h"
#include "toolkit/gold_text.h"

namespace brambek::rewards {
namespace {

using Type = LevelReward::Type;

constexpr Vec2 prizeAt{0, -30};
constexpr float starsY = 84;
constexpr Vec2 captionAt{0, 147};
constexpr Vec2 buttonAt{0, 214};
constexpr float captionWidth = 224;
constexpr double countInSeconds = 2;

// Fades the flare in as it grows, then out as it shrinks, and on completion calls itself again, so
// the cycle has no end of its own. The callback holds references to `random` and `flare`, so both
// must outlive the animation. Only the first round has a delay; later ones pass 0.
void twinkle(Random& random, Node& flare, int delay) {
    const int rise = random.between(4000, 12'000);
    flare.animate({.time = rise, .delay = delay, .alpha = 1, .scale = 0.75, .rotation = random.between(0, 90)});
    // Starts at `delay + rise`, just as the first animation ends; if they overlapped, both would
    // drive the same alpha, scale and rotation.
    flare.animate({.time = random.between(4000, 12'000),
                   .delay = delay + rise,
                   .alpha = 0,
                   .scale = 0.1,
                   .rotation = random.between(90, 180),
                   .onComplete = [&random, &flare] { twinkle(random, flare, 0); }});
}

// Longer numbers get smaller type to fit the caption: 999,999 is written at 55, 1,000,000 at 52
// and 10,000,000 at 47.
float amountSize(std::int64_t amount) {
    if (amount >= 10'000'000) return 47;
    return amount >= 1'000'000 ? 52 : 55;
}

}  // namespace

// Can be called again at any time, since it starts from an empty card. The order of the calls is
// the order of the layers: the glows go in before the prize so that they lie behind it, and the
// state goes in last so that its overlay covers the rest.
void LevelCard::renderItem() {
    removeChildren();
    if (reward_.level == globalRank_) addOwnLevelGlows();
    addPrize();
    getRankImage(*this, {0, -219}, reward_.level, true).setScale(1.3f);
    addLabel({.key = "level",
              .text = translate("level") + ' ' + toText(reward_.level),
              .at = {0, -176},
              .size = 28,
              .font = PTSERIF,
              .color = ink::caption,
              .maxWidth = captionWidth});
    addState();
}

// One picture serves both ends of the card: at y -268 it is upright, and at y 268 its `yScale` of
// -1 turns it over.
void LevelCard::addOwnLevelGlows() {
    for (const float side : {-1.0f, 1.0f}) {
        addPicture({.image = "images/level_gifts/card-glow-add", .at = {0, 268 * side}, .blend = Blend::add}).yScale =
            -side;
    }
}

// Every type other than face and back comes out as board, so the answer has a meaning only for the
// three visual prizes. The callers ask only in those cases.
VisualType LevelCard::visualType() const {
    if (reward_.type == Type::face) return VisualType::face;
    return reward_.type == Type::back ? VisualType::back : VisualType::board;
}

void LevelCard::addPrize() {
    switch (reward_.type) {
        case Type::currency: return addCurrency();
        case Type::face: return addVisual(visualType(), "front_big");
        case Type::back: return addVisual(visualType(), "back_big");
        case Type::board: return addVisual(visualType(), "table_big");
        case Type::lootBox: return addChest();
        case Type::premiumDays:
            addPicture({.image = "images/level_gifts/card-premium"});
            addPicture({.image = "images/premium2/ribbon-prem", .at = {0, starsY + 10}});
            addCaption("level_rewards_for", forDaysText(*this, reward_.value));
            if (isCollectable()) addTwinkles();
    }
}

// `amount` and `isCrystals` decide together: a reward with 5 crystals shows 5 with the crystal
// pictures, whatever `value` holds, and one with 0 crystals shows `value` as coins.
void LevelCard::addCurrency() {
    addPicture({.image = isCrystals() ? "images/level_gifts/card-crystals" : "images/level_gifts/card-coins"});
    addPicture({.image = "images/level_gifts/laurel", .at = prizeAt});
    View& gift = addView(prizeAt);
    // Kept because `flyCurrency` uses this picture as the place from which the coins set out.
    currency_ =
        gift.addPicture({.image = isCrystals() ? "images/level_gifts/crystal-gift" : "images/level_gifts/coin-gift"});
    addGoldText({.text = toText(amount()),
                 .at = captionAt - Vec2{0, 6},
                 .size = amountSize(amount()),
                 .font = BEBASBOLD,
                 .hexColor = isCrystals() ? "00FFFC" : "F1BA50",
                 .maxWidth = captionWidth});
    // The throbbing, the shine and the twinkles mark a prize that waits to be taken; other cards
    // stay still.
    if (!isCollectable()) return;
    throb(gift, 1.03f, 1500);
    shining(*currency_);
    addTwinkles();
}

// A cover lies on top of its card, laurel and shadow, while a board goes in first and has the card
// picture laid over it.
void LevelCard::addVisual(VisualType type, std::string_view caption) {
    const bool isBoard = type == VisualType::board;
    if (!isBoard) {
        addPicture({.image = "images/level_gifts/card-covers"});
        addPicture({.image = "images/level_gifts/laurel", .at = prizeAt});
        addPicture({.image = "images/level_gifts/card-shadow", .at = prizeAt + Vec2{4, 4}});
    }
    CardTile& tile = showWholeVisual(*this, {.id = static_cast<int>(reward_.value), .at = prizeAt, .cardType = type});
    tile.setScale(isBoard ? 0.97f : 0.63f);
    // A table is seen through the window of its card.
    if (isBoard) addPicture({.image = "images/level_gifts/card-background"});

    // The frame group is taken over by the card itself, so that it lies above the card picture and
    // is placed in the card's coordinates, free of the tile's scale of 0.97 or 0.63.
    insert(*tile.frameGroup);
    tile.frameGroup->moveTo({0, starsY - 2});
    tile.frameGroup->setScale(0.85f);
    addCaption(caption);
}

// For this type `reward_.value` names the kind of box. One chest picture serves all kinds, tinted
// by the kind's hue.
void LevelCard::addChest() {
    const LootBox& kind = lootBoxOf(reward_.value);
    addPicture({.image = "images/level_gifts/card-lootbox"});
    addPicture({.image = "images/level_gifts/chest",
                .at = prizeAt + Vec2{0, 12},
                .effect = Effect::hue(static_cast<float>(kind.colorHue))});
    addPicture({.image = "images/level_gifts/chest-glow-add", .at = prizeAt, .alpha = 0.4, .blend = Blend::add});
    addCaption(kind.name);
}

void LevelCard::addCaption(std::string_view key, std::string_view text) {
    addLabel({.key = key,
              .text = text,
              .at = captionAt,
              .size = 36,
              .font = BEBASBOLD,
              .color = ink::caption,
              .maxWidth = captionWidth});
}

// The flares start unseen and small because `twinkle` only animates towards its targets. Each gets
// its own random delay of up to 5000, so that the two do not shine in step.
void LevelCard::addTwinkles() {
    for (const Vec2 offset : {Vec2{-42, -36}, Vec2{52, 38}}) {
        Picture& flare = addFlare(*this, prizeAt + offset);
        flare.alpha = 0;
        flare.setScale(0.1f);
        twinkle(game.random, flare, game.random.between(0, 5000));
    }
}

// With a rank of 7, an unreceived level 5 gets the button and level 8 the waiting plate. The early
// return keeps a collectable card free of the dimming overlay below.
void LevelCard::addState() {
    if (isCollectable()) {
        addButton({.image = "images/level_gifts/btn-collect",
                   .label = "level_rewards_collect",
                   .at = buttonAt,
                   .fontSize = 32,
                   .font = BEBASBOLD,
                   .labelAt = {22, -1},
                   .labelWidth = 120,
                   .icon = "images/level_gifts/get-icon",
                   .iconAt = {-62, -2}},
                  [this] { collect(); });
        return;
    }
    if (reward_.received) {
        addPicture({.image = "images/level_gifts/btn-received", .at = buttonAt});
        addLabel({.key = "received", .at = buttonAt, .size = 32, .font = BEBASBOLD, .maxWidth = 170});
    } else {
        addPicture({.image = "images/level_gifts/btn-waiting", .at = buttonAt});
        addPicture({.image = "images/level_gifts/attention", .at = buttonAt + Vec2{-66, -2}});
        addRichText({.key = "level_rewards_increase_level",
                     .at = buttonAt + Vec2{16, -2},
                     .width = 170,
                     .size = 26,
                     .font = BEBASBOLD,
                     .color = Color::grey(0.88f),
                     .lineheight = 23,
                     .replacecolor = ink::blue});
    }
    addPicture({.image = "images/level_gifts/card-overlay", .alpha = 0.6});
    if (reward_.received) addPicture({.image = "images/appearance/ok", .at = {94, -226}});
}

// Nothing on the card changes until the server grants the claim.
void LevelCard::collect() {
    getLeveLootBoxRewards(game, reward_.level, *this, [this](const LevelClaim& claim) {
        if (!claim.granted) return;
        if (reward_.level != 1) game.session.levelRewardsRedeemed = true;
        // Currency is left unmarked here, since the redraw would remove the picture from which its
        // coins are about to fly.
        if (reward_.type != Type::currency) markReceived();
        celebrate(claim);
    });
}

void LevelCard::celebrate(const LevelClaim& claim) {
    switch (reward_.type) {
        case Type::currency: return flyCurrency();
        case Type::lootBox: openLootBox(game, static_cast<int>(reward_.value), claim.itemIDs); return;
        case Type::face:
        case Type::back:
        case Type::board: getPremiumCardAnmiation(game, static_cast<int>(reward_.value), visualType()); return;
        case Type::premiumDays:
            getPremiumAnmiation(game, reward_.value);
            // The player is updated before the event goes out, so that its listeners read the new
            // state. The maximum keeps a `premiumType` that is already higher than `premiumTier`.
            game.player.isPremium = true;
            game.player.premiumType = std::max(game.player.premiumType, premiumTier);
            game.eventDispatcher.dispatch(UpdatePremium{});
    }
}

// The flight and the header's counting share `countInSeconds`, so they run side by side. When the
// transfer is over, the balance is asked for again and the card is redrawn as received.
void LevelCard::flyCurrency() {
    levelRewardsMoneyAnimation(game, {.value = amount(),
                                      .sourceObject = currency_,
                                      .startSize = 0.96,
                                      .secs = countInSeconds,
                                      .useCrystal = isCrystals(),
                                      .onTransferred = ownedBy(*this, [this] {
                                          getBalance(game);
                                          markReceived();
                                      })});
    game.eventDispatcher.dispatch(AnimateBalance{amount(), countInSeconds, isCrystals()});
}

// A card that has been scrolled away is empty and stays so; the flag is enough, as the next
// `renderItem` reads it.
void LevelCard::markReceived() {
    reward_.received = true;
    if (isRendered()) renderItem();
}

}  // namespace brambek::rewards
