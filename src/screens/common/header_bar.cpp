/*
 * Lays out the header's buttons from the screen's edges and keeps their contents current. Each
 * position and size goes through one scale, chosen when the bar is built. The balance and premium
 * events only say that something changed; the update methods then read the present values from the
 * game, and the constructor calls both once for the first display. Taps on the right side share
 * one handler that picks the shop tab.
 */
#include "screens/common/header_bar.h"

#include "base/numbers.h"
#include "screens/common/shop_params.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "toolkit/effects.h"
#include "toolkit/rewards_flight.h"

namespace brambek {

struct BalanceCounter::Look {
    std::string_view tab;
    /// Of its centre, from the right edge of the screen.
    float offset;
    std::string_view plate;
    /// Of the amount at most, which keeps it off the plate's round end.
    float amountWidth;
    PictureSpec currency;
    PictureSpec flare;
    /// The flare lies behind a coin, and glints on a crystal.
    bool flareInFront;
};

namespace {

constexpr BalanceCounter::Look coinsLook{
    .tab = shopTab::coins,
    .offset = 100,
    .plate = "images/shop-new/money-bg",
    .amountWidth = 87,
    .currency = {.image = "images/results/flying-coin", .at = {-66, 0}, .scale = 0.63},
    .flare = {.image = "images/daily-reward/flare-add.png", .at = {-66, 0}, .scale = 0.4, .blend = Blend::add},
    .flareInFront = false,
};

constexpr BalanceCounter::Look crystalsLook{
    .tab = shopTab::crystals,
    .offset = 270,
    .plate = "images/shop-new/crystal-bg",
    .amountWidth = 52,
    .currency = {.image = "images/shop-new/crystal", .at = {-52, 0}, .size = Vec2{53, 71}},
    .flare = {.image = "images/shop-new/crystal-flare-add.png", .at = {-60, -15}, .blend = Blend::add},
    .flareInFront = true,
};

constexpr float narrowAspect = 1.45f;
constexpr float narrowScale = 0.91f;
constexpr float premiumWidth = 237;
constexpr float premiumGap = 10.5f;

float headerScale(const Stage& stage) {
    // A screen of 1024 by 768 has an aspect of 1.33 and gets 0.91; one of 1280 by 720 has 1.78 and
    // keeps 1.
    return stage.width() / stage.height() <= narrowAspect ? narrowScale : 1;
}

}  // namespace

std::string coinsText(std::int64_t coins) {
    constexpr std::int64_t million = 1'000'000;
    // The larger unit must be tested first, since such amounts pass the next test as well.
    // Division cuts the rest off: 150,700,000 gives "150M", and 1,999,999,999,999 gives "1MM".
    if (coins >= million * million) return toText(coins / (million * million)) + "MM";
    return coins >= 100 * million ? toText(coins / million) + "M" : toText(coins);
}

std::string crystalsText(std::int64_t crystals) {
    // Also cut off rather than rounded: 123,999 gives "123K".
    return crystals >= 100'000 ? toText(crystals / 1000) + "K" : toText(crystals);
}

BalanceCounter::BalanceCounter(Game& game, const Look& look, Callback action)
    : Button(game, {.image = look.plate, .silent = true}, std::move(action)),
      currency(addPicture(look.currency)),
      amount(addLabel({.at = {16, 0}, .size = 36, .font = BEBASBOLD, .maxWidth = look.amountWidth})) {
    // Later children are drawn on top, so the flare covers the currency as it is. For coins the
    // picture is lifted above the flare again. The plus sign comes last and stays above both.
    addPicture(look.flare);
    if (!look.flareInFront) currency.toFront();
    addPicture({.image = "images/shop-new/add", .at = currency.position() + Vec2{17, 20}});
}

HeaderBar::HeaderBar(Game& game, Callback onMenu, std::function<void(std::string_view)> onShop)
    : View(game),
      scale(headerScale(game.stage)),
      coins(addCounter(coinsLook)),
      crystals(addCounter(crystalsLook)),
      premium(addPremiumButton()),
      onShop_(std::move(onShop)) {
    addButton({.image = "images/netplay/menu-btn", .at = fromLeft(52), .scale = scale, .silent = true},
              std::move(onMenu));
    addButton(
        {.image = "images/netplay/freecoins-btn", .at = fromRight(freeCoinsOffset), .scale = scale, .silent = true},
        opensShop(shopTab::freeCoins));

    updateBalance();
    updatePremium();
    game.eventDispatcher.on<UpdateBalance>(*this, [this] { updateBalance(); });
    game.eventDispatcher.on<UpdatePremium>(*this, [this] { updatePremium(); });
}

Callback HeaderBar::opensShop(std::string_view tab) {
    // The tab is kept as a view, so it must point to text that outlives the bar, as the shopTab
    // constants do. The choice between onShop_ and the shop scene is made at the tap.
    return [this, tab] {
        if (onShop_) return onShop_(tab);
        game.stage.scenes.gotoScene(ShopParams::scene, ShopParams{.tab = std::string(tab)});
    };
}

BalanceCounter& HeaderBar::addCounter(const BalanceCounter::Look& look) {
    auto& counter = add<BalanceCounter>(game, look, opensShop(look.tab));
    counter.moveTo(fromRight(look.offset));
    counter.setScale(scale);
    return counter;
}

Button& HeaderBar::addPremiumButton() {
    // The centre lies half of both buttons' widths beyond the free coins: 395 + 155.5 = 550.5 from
    // the right edge, before scaling. The gap of 10.5 is then added unscaled.
    const Vec2 at = fromRight(freeCoinsOffset + (buttonSize + premiumWidth) / 2) - Vec2{premiumGap, 3 * scale};
    return addButton({.image = "images/netplay/bram-prem-btn",
                      .text = "PREMIUM",
                      .at = at,
                      .scale = scale,
                      .fontSize = 24,
                      .font = PTSERIF,
                      .labelAt = {20, 0},
                      .silent = true},
                     opensShop(shopTab::premium));
}

void HeaderBar::updateBalance() {
    coins.amount.setText(coinsText(game.rewardsFlight.balanceValue()));
    crystals.amount.setText(crystalsText(game.rewardsFlight.crystalsValue()));
}

void HeaderBar::updatePremium() {
    // The old shine goes first, so that repeated updates do not pile up shines. The button is only
    // made transparent for a premium player, so it can return if that state ends.
    safeRemove(premiumShine_);
    premium.alpha = game.player.isPremium ? 0 : 1;
    if (game.player.isPremium) return;
    premiumShine_ = shining(*premium.picture);
    // The shine is added after the label was made, so the label is lifted above it again.
    premium.label->toFront();
}

}  // namespace brambek
