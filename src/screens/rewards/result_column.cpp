/*
 * Shows one player's avatar, name, status and winnings, and plays the count of those winnings. The
 * constructor lays out the fixed parts and leaves the amount hidden at "0". countOut then starts a
 * handler on each frame that launches coins and raises the amount until CountUp arrives, when
 * finishCount stops it, settles the mark and shows the doubling if there is one. The handler is
 * held by counting_, so resetting that scope ends the count.
 */
#include "screens/rewards/result_column.h"

#include "base/random.h"
#include "screens/common/lights.h"
#include "screens/common/money_animation.h"
#include "shell/event_dispatcher.h"
#include "shell/levels.h"
#include "toolkit/avatar.h"
#include "toolkit/formats.h"
#include "toolkit/gold_text.h"
#include "toolkit/layout.h"

namespace brambek::rewards {
namespace {

constexpr float nameY = -198;
constexpr float statusY = -172;
constexpr Vec2 avatarAt{0, -82};
constexpr Vec2 markAt{60, -130};
constexpr Vec2 amountAt{0, 18};

constexpr int framesBetweenCoins = 9;
constexpr int markPulseTime = 400;
constexpr int bumpTime = 200;

void bump(Node& node, Callback atLargest = {}) {
    swell(node, {.factor = 1.5, .time = bumpTime, .delay = 500, .atLargest = std::move(atLargest)});
}

}  // namespace

// An explicit premium type wins. Without one, the plain premium flag stands for the lowest paid
// look, premiumTier.
ResultColumn::ResultColumn(Game& game, const PlayerResult& player)
    : View(game), player_(player), premiumType_(player.premiumType.value_or(player.premium ? premiumTier : noPremium)) {
    showUserAvatar(*this, {.userID = player.uID, .at = avatarAt, .scale = 0.82, .premiumType = premiumType_});
    addName();
    addStatus();
    // Cashback takes the place of the 2x mark when both apply. Either way a doubled player has a
    // mark, which showDoubling relies on.
    if (player.cashback) {
        mark_ = &addPicture({.image = "images/results/cashback@2x.png", .at = markAt, .size = Vec2{64, 64}});
    } else if (isDoubled()) {
        mark_ = &addPicture({.image = "images/results/2x", .at = markAt});
    }
    // Sums of a billion or more get the smaller type, as they have at least ten digits.
    amount_ =
        &addGoldText({.text = "0", .at = amountAt, .size = player.money >= 1e9 ? 29.0f : 37.0f, .hexColor = "fb9c00"});
    amount_->isVisible = false;
}

void ResultColumn::addName() {
    Picture& rank = getRankImage(*this, {}, player_.level, true);
    GoldText& name = addGoldText({.text = player_.name,
                                  .size = 27.5,
                                  .font = BEBASBOLD,
                                  .hexColor = getUserNickColor(premiumType_, player_.color),
                                  .maxWidth = 140,
                                  .premiumType = premiumType_});
    createAndAlignHorizontalGroup(*this, {0, nameY}, {rank, {name, 4}});
}

void ResultColumn::addStatus() {
    if (player_.playerStatus == PlayerStatus::played) return;
    addLabel({.key = player_.playerStatus == PlayerStatus::left ? "left_the_game" : "time_out",
              .at = {0, statusY},
              .size = 19,
              .color = Color::hex(0xF34721),
              .maxWidth = 190});
}

void ResultColumn::countOut(Vec2 chest, double step, Callback then) {
    if (mark_) throb(*mark_, 1.2f, markPulseTime);
    onFinalize([this] { counting_.reset(); });
    // The lambda is mutable because the running count and the frame number live inside it, from
    // one frame to the next.
    game.stage.enterFrame.connect(
        counting_, [this, chest, count = CountUp(0, player_.money, step), frame = 0, then = std::move(then)]() mutable {
            // Coins leave on frames 0, 9, 18 and so on. `chest` is a point of the parent, so the
            // column's own position is taken off to get a point in this view.
            if (frame++ % framesBetweenCoins == 0) launchCoin(chest - position());
            if (count.hasArrived()) return finishCount(then);
            // The first coin to land shows the amount.
            if (amount_->isVisible && count.advance()) showAmount(count.value());
        });
}

void ResultColumn::launchCoin(Vec2 chest) {
    Picture& coin =
        addPicture({.image = "images/results/flying-coin", .at = chest + Vec2{game.random.between(-100, 100), 0}});
    // Coins aim 60 above the amount, at y = 18 - 60 = -42, with up to 20 of scatter to either
    // side.
    const Vec2 to = amountAt + Vec2{game.random.between(-20, 20), -60};
    flyCoin(game, coin, {.to = to, .delay = 100, .onLanded = [this] { amount_->isVisible = true; }});
}

void ResultColumn::showAmount(double value) {
    amount_->setNewText(spare_number(value));
}

// `then` comes by value, so it does not depend on the frame handler that is let go here. The pause
// is longer with a doubling, because the bump itself waits 500 before it starts.
void ResultColumn::finishCount(Callback then) {
    after(isDoubled() ? 1500 : 1000, std::move(then));
    counting_.reset();
    // Sets the exact sum, whatever value the last step showed.
    showAmount(player_.money);
    if (mark_) {
        // The throb from countOut has to stop before the mark can shrink back to its normal scale.
        mark_->cancelTransitions();
        mark_->animate({.time = bumpTime, .scale = 1});
    }
    game.eventDispatcher.dispatch(RemoveCoin{});
    if (isDoubled()) showDoubling();
}

void ResultColumn::showDoubling() {
    // The figure changes at the peak of the swell: 1500 counted out becomes 3000.
    bump(*amount_, [this] { showAmount(player_.money * 2); });
    bump(*mark_);
}

}  // namespace brambek::rewards
