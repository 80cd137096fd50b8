/*
 * Runs a ladder of rewarded videos whose progress lives in two settings, the current stage and the
 * end of the lock-out. The tab is drawn from these settings, and each watched video moves the
 * stage on, lets the coins fly and opens the tab again at the next one. After the last stage a
 * countdown takes the place of the titles, and when it runs out the tab is reopened and the ladder
 * starts from the first stage.
 */
#include "screens/shop/free_coins.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/clock.h"
#include "screens/common/counting_header_bar.h"
#include "screens/common/money_animation.h"
#include "screens/common/shop_params.h"
#include "screens/shop/countdown.h"
#include "services/ad_policy.h"
#include "services/server_api.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"
#include "toolkit/formats.h"
#include "toolkit/layout.h"

namespace brambek::shop {
namespace {

struct Reward {
    int coins;
    int crystals;
};

// Stage numbers start at 1, so stage 1 is at index 0. Only the last stage gives a crystal.
constexpr Reward stages[] = {{2500, 0}, {5000, 0}, {7000, 0}, {10'000, 0}, {15'000, 1}};
constexpr int stageCount = std::size(stages);
// Four hours.
constexpr std::int64_t lockOutSeconds = 14'400;
// Shared by the flying coins and the counting balance, so that both take the same time.
constexpr double flightSeconds = 2;

// Runs from 1 to `stageCount`, and one above it when all the videos have been watched.
constexpr std::string_view stageSetting = "rewarded_index";
constexpr std::string_view lockOutSetting = "rewarded_waiting_time";

constexpr float pitch = 250;
constexpr float headingY = -206;
constexpr float stageY = 8;
constexpr float apronY = 108;
constexpr float buttonY = 196;

void addReward(View& place, const Reward& reward) {
    std::vector<RowItem> parts{
        place.addLabel({.text = spare_number(reward.coins), .size = 50, .font = BEBASBOLD, .color = ink::gold})};
    if (reward.crystals > 0) {
        parts.emplace_back(place.addPicture({.image = "images/shop-new/bonus-crystals", .scale = 0.8f}), 6, -2);
        parts.emplace_back(
            place.addLabel({.text = fmt::format("+{}", reward.crystals), .size = 36, .font = BEBASBOLD}));
    }
    createAndAlignHorizontalGroup(place, {0, apronY}, parts);
}

}  // namespace

FreeCoins::FreeCoins(Game& game, const Owner& window, TabHost host)
    : game_(game), window_(window), host_(std::move(host)) {
    game.eventDispatcher.on<RewardedVideoSuccess>(window, [this] { onVideoWatched(); });
}

// Not a plain getter: it also resets the ladder when the lock-out is over. A stage of 6 with an
// end of 5000 is returned as 6 while the clock shows 4999, and from 5000 on both settings are
// reset and the result is 1.
int FreeCoins::currentStage() {
    Settings& settings = game_.settings;
    // A stored value below 1 would give a negative index into `stages`.
    const int stage = std::max(settings.getInt(stageSetting, 1), 1);
    if (stage <= stageCount || settings.getNumber(lockOutSetting) > game_.platform.clock.unixSeconds()) return stage;
    settings.setSetting(stageSetting, 1);
    settings.setSetting(lockOutSetting, 0);
    return 1;
}

void FreeCoins::showFreeVadudezezur(const Builder& into) {
    const int current = currentStage();
    Shelf& shelf = into.target().add<Shelf>(game_, host_.size, stageCount, pitch);
    // From the last, so that the tip of each button lies over the next.
    for (int number = stageCount; number >= 1; --number) addStage(shelf.addPlace(number - 1, stageY), number, current);
    // A stage above the ladder means the lock-out, which has no stage to bring into view and no
    // invitation to watch.
    if (current > stageCount) return addLockOut(into);

    shelf.bringIntoView(current - 1);
    into.addTitle("shop_watch_video1", {0, headingY - 20}, 800, 42);
    into.addLabel({.key = "shop_watch_video2", .at = {0, headingY + 24}, .size = 26, .maxWidth = 800});
}

void FreeCoins::addLockOut(const Builder& into) {
    const std::int64_t end = game_.settings.getNumber(lockOutSetting);
    // The end is read once and captured by value, so the clock can be asked every second without
    // the settings.
    auto& countdown = into.target().add<Countdown>(
        game_, "shop_next_video", [&clock = game_.platform.clock, end] { return end - clock.unixSeconds(); });
    countdown.y = headingY;
    countdown.setScale(1.15f);
    // The signal comes when the end has passed, so `currentStage` resets the ladder while the tab
    // is being reopened.
    countdown.ranOut.connect(countdown, [this] { host_.setActiveTabExt(shopTab::freeCoins); });
}

// The number is compared with the current stage: lower ones are received, the equal one can be
// pressed, higher ones wait. During the lock-out `current` is 6, so all five look received.
void FreeCoins::addStage(View& place, int number, int current) {
    const Reward& reward = stages[number - 1];
    const bool received = number < current;
    const bool isCurrent = number == current;
    const Effect look = received ? Effect::greyscale() : Effect{};

    if (isCurrent) place.addPicture({.image = "images/shop-new/stage-glow", .at = {0, buttonY}, .blend = Blend::add});
    place.addPicture(
        {.image = isCurrent ? "images/shop-new/stage-niche-lit" : "images/shop-new/stage-niche", .effect = look});
    Picture& picture =
        place.addPicture({.image = fmt::format("images/shop-new/stage-{}", number), .at = {0, -24}, .effect = look});
    if (received) {
        place.addPicture({.image = "images/premium2/check", .at = {0, apronY}});
    } else {
        addReward(place, reward);
    }

    const std::string_view state = received ? "completed" : isCurrent ? "current" : "next";
    // The first button has pictures of its own, such as "step-first-current" where the others use
    // "step-current".
    Button& button =
        place.addButton({.image = fmt::format("images/shop-new/step{}-{}", number == 1 ? "-first" : "", state),
                         .label = received ? "received" : "get",
                         .at = {6, buttonY},
                         .fontSize = 27,
                         .color = isCurrent ? ink::caption : ink::muted,
                         .labelAt = {0, -2}},
                        [this, &reward] { showVideoForBalance(game_, reward.coins, reward.crystals); });
    // Presses are refused during the flight, because the stage has already moved on in the
    // settings while the tab still shows the old one. An allowed press also notes the picture from
    // which the coins will fly.
    button.mayPress = [this, isCurrent, &picture] {
        if (!isCurrent || isAnimatingBalance_) return false;
        tappedPicture_ = picture;
        return true;
    };
}

void FreeCoins::onVideoWatched() {
    Settings& settings = game_.settings;
    // Stage and lock-out are written together. Going from 1 to 2 leaves at the return, while going
    // from 5 to 6 also sets the end to the present time plus 14,400.
    settings.transaction([&] {
        settings.incrementSetting(stageSetting);
        if (settings.getInt(stageSetting) <= stageCount) return;
        settings.setSetting(lockOutSetting, game_.platform.clock.unixSeconds() + lockOutSeconds);
    });

    // A video that no stage of this tab asked for, or whose stage has gone, has no coins to fly.
    if (!tappedPicture_) return showNextStage();
    isAnimatingBalance_ = true;
    const std::int64_t coins = settings.getNumber("balance_change");
    game_.eventDispatcher.dispatch(AnimateBalance{.value = coins, .interval = flightSeconds});
    // The callback is tied to the window and not to the tab. If it were lost with a change of tab,
    // `isAnimatingBalance_` would stay set and block every later press.
    levelRewardsMoneyAnimation(game_, {.value = coins,
                                       .sourceObject = tappedPicture_,
                                       .secs = flightSeconds,
                                       .onTransferred = ownedBy(window_, [this] { showNextStage(); })});
}

// The flag is cleared before the tab is reopened, so the new buttons can be pressed. Reopening is
// what draws the new stage, since the tab reads the settings only while it is built.
void FreeCoins::showNextStage() {
    isAnimatingBalance_ = false;
    getBalance(game_);
    host_.setActiveTabExt(shopTab::freeCoins);
}

}  // namespace brambek::shop
