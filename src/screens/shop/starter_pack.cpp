/*
 * Shows the starter pack's six rewards with a countdown and a price, and sells the pack. The offer
 * lives in the session, and its `timeLeft` doubles as the sign that there is one: `starterPack`
 * opens the window only while it is set. The window clears it when `UpdatePremium` arrives or the
 * web payment has gone through, and closes in both cases.
 */
#include "screens/shop/starter_pack.h"

#include "platform/clock.h"
#include "screens/common/lights.h"
#include "screens/common/reward_blocks.h"
#include "screens/shop/countdown.h"
#include "screens/shop/price_button.h"
#include "screens/shop/selling.h"
#include "services/payments.h"
#include "services/shop_api.h"
#include "shell/account_events.h"
#include "shell/event_dispatcher.h"
#include "shell/session.h"
#include "toolkit/dialog.h"

namespace brambek::shop {
namespace {

constexpr float columnPitch = 262;
constexpr float topRow = -152;
constexpr float bottomRow = 96;
constexpr float smallBlock = 0.9f;
constexpr float controlsLine = 280;

// `timeLeft` holds for the moment `startTime`, so the time since then is taken off: 3600 left at
// 1000 is 3000 at 1600. The result goes below zero when the time has run out, and is empty when
// there is no offer.
std::optional<std::int64_t> secondsLeft(const Game& game) {
    const StarterPack& offer = game.session.starterPack;
    if (!offer.timeLeft) return std::nullopt;
    return *offer.timeLeft - (game.platform.clock.unixSeconds() - offer.startTime);
}

class StarterPackWindow : public Dialog {
public:
    explicit StarterPackWindow(Game& game) : Dialog(game) {
        addPicture({.image = "images/starterpack/popup", .at = {0, 14}});
        addPicture({.image = "images/starterpack/title", .at = {0, -326}});
        addTitle("starter_bonus", {0, -333}, 400, 38);
        addBlocks(game.session.starterPack);

        // The function reads the session at each call, so the countdown sees an offer that has
        // been cleared since the window opened.
        add<Countdown>(game, "time_left", [&game] { return secondsLeft(game); }).moveTo({-190, controlsLine});
        const PriceLook price{
            .text = game.payments.localPrice("starterpack"), .at = {200, controlsLine}, .scale = 1.35f};
        addPriceButton(*this, price, [this] { buy(); });
        addCloseButton({446, -322});

        // The offer is cleared before the window closes, so that it cannot be opened again.
        // `this->` is needed because the constructor's parameter hides the member and is not
        // captured.
        game.eventDispatcher.on<UpdatePremium>(*this, [this] {
            this->game.session.starterPack.timeLeft.reset();
            close();
        });
    }

private:
    void addBlocks(const StarterPack& offer) {
        View& coins = addBlock("coins", {-columnPitch, topRow}, smallBlock, "brambocoinov");
        View& premium = addBlock("premium", {0, topRow}, 1, {}, forDaysText(*this, offer.premium));
        View& covers =
            addBlock("covers", {columnPitch, topRow}, smallBlock, "card_backs", "5 " + translate("card_backs"));
        View& table = addBlock("background", {-columnPitch, bottomRow}, 1, "table_big");
        View& deck = addBlock("deck", {0, bottomRow}, smallBlock, "front_big");
        View& crystals = addBlock("crystals", {columnPitch, bottomRow}, 1, "crystalov");
        addBlockAmount(coins, RewardBlock::Kind::coins, offer.coins);
        addBlockAmount(crystals, RewardBlock::Kind::crystals, offer.crystals);

        for (View* block : {&coins, &premium, &covers, &table, &deck}) {
            // The flares are placed from the block's own centre and belong to it, so they shrink
            // with a block scaled to 0.9.
            for (const Vec2 at : {Vec2{-52, -40}, Vec2{56, 14}}) addFlickeringFlare(*block, at, {0.6f, 0.4f, 2500});
        }
    }

    View& addBlock(std::string_view name, Vec2 at, float scale, std::string_view key, std::string_view text = {}) {
        View& block = addView(at);
        block.setScale(scale);
        shining(block.addPicture({.image = "images/starterpack/" + std::string(name)}));
        addBlockCaption(block, key, text);
        return block;
    }

    void buy() {
        const StarterPack& offer = game.session.starterPack;
        // The strings are copied into the sale, and the web hook goes back to the session through
        // `game`, so neither depends on `offer` after this call.
        sell(game, {
                       .product = offer.purchaseName,
                       .description = translate("starter_bonus"),
                       .additional = starterPackAdditional(offer),
                       .onWebPaid =
                           [&game = game, leave = ownedBy(*this, [this] { close(); })]() mutable {
                               // The window may be gone when the payment is confirmed. Clearing
                               // the offer and `purchaseStarterPack` need only the game; `leave`
                               // is bound to the window and comes last.
                               game.session.starterPack.timeLeft.reset();
                               purchaseStarterPack(game);
                               leave();
                           },
                   });
    }
};

}  // namespace

void starterPack(Game& game) {
    if (game.session.starterPack.timeLeft) openDialog<StarterPackWindow>(game);
}

}  // namespace brambek::shop
