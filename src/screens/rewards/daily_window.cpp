/*
 * Opens the window of the day's rewards and takes the player through claiming them. A claim asks
 * the dispatcher to start a flight of the rewards to the counters; when it lands, or at once if
 * the flight is not accepted, the claim button gives way to one that leads to the shop's free
 * coins. Both that button and the close button call `finishFlight`, so rewards still in the air
 * are credited before the player moves on.
 */
#include "screens/rewards/daily_window.h"

#include "base/numbers.h"
#include "screens/common/lobby_events.h"
#include "screens/common/shop_params.h"
#include "screens/rewards/daily_blocks.h"
#include "screens/rewards/milestone_track.h"
#include "screens/rewards/weekly_cover.h"
#include "services/server_api.h"
#include "shell/event_dispatcher.h"
#include "toolkit/custom_popup.h"
#include "toolkit/dialog.h"

namespace brambek::rewards {
namespace {

constexpr Vec2 frameSize{980, 618};
// Enlarged by 1.2 the frame is 1,176 wide, which still fits a stage of 1,200.
constexpr float wideScreen = 1200;
constexpr float wideScale = 1.2f;
constexpr float headerY = -258;
constexpr float coverX = -312;
constexpr float rewardsX = 152;
constexpr Vec2 claimAt{rewardsX, 250};
constexpr float claimScale = 0.76f;
constexpr int shadingTime = 220;

class DailyWindow : public Dialog {
public:
    DailyWindow(Game& game, const DailyReward& daily) : Dialog(game, {.shieldsFadeIn = true}) {
        if (game.stage.width() >= wideScreen) setScale(wideScale);
        addFrame({.image = "images/daily-reward/popup-sliced", .size = frameSize});
        addHeader(daily.m_day);
        addMilestoneTrack(*this, {rewardsX, -140}, daily.m_rew, daily.m_day);
        blocks_ = &add<DailyBlocks>(game, daily);
        blocks_->moveTo({rewardsX, 70});
        add<WeeklyCover>(game, daily).x = coverX;
        claimButton_ = addButton({.image = "images/daily-reward/get-btn",
                                  .label = "get",
                                  .at = claimAt,
                                  .scale = claimScale,
                                  .silent = true,
                                  .once = true},
                                 [this] { claim(); });
        addCloseButton({.image = "images/seasons/close", .at = {434, headerY}, .silent = true}, [this] { leave(); });
    }

private:
    void addHeader(int day) {
        addButton({.image = "images/seasons/help", .at = {-434, headerY}, .silent = true},
                  [this] { showCustomPopup(game, translate("daily_reward_description")); });
        addTitle("daily_reward", {-30, headerY - 2}, 420, 38);
        addPicture({.image = "images/daily-reward/day-plate", .at = {296, headerY}});
        addLabel({.text = "ДЕНЬ " + toText(day) + " ИЗ 30", .at = {296, headerY}, .size = 28, .font = BEBASBOLD});
    }

    // The shading lies over the window and blocks touches while the rewards fly, so its buttons
    // cannot be pressed until they have landed.
    void claim() {
        if (isClosing()) return;
        Shape& shading = newRoundedRect({}, frameSize - Vec2{16, 16}, 20, Color::grey(0));
        shading.blockTouches();
        shading.alpha = 0;
        shading.animate({.time = shadingTime, .alpha = 0.55});
        // The flight runs outside this window, so its callback is tied to the window's lifetime.
        const Callback onLanded = ownedBy(*this, [this, &shading] {
            offerMoreCoins();
            // The new button was added above the shading, which is raised again so that it covers
            // the button too while it fades out.
            shading.toFront();
            shading.animate({.time = shadingTime, .alpha = 0, .onComplete = [&shading] { shading.remove(); }});
        });

        const std::vector<RewardItem> items = blocks_->claimItems();
        // With no items, or no taker for the flight, the rewards are credited right here and the
        // new button comes at once.
        if (!items.empty() && game.eventDispatcher.dispatch(RewardsFlightBegin{items, onLanded}).accepted) return;
        shading.remove();
        finishFlight();
        offerMoreCoins();
    }

    // The flight can land while the window is closing, hence the check. The old button goes first,
    // since the new one takes over both its place and its handle.
    void offerMoreCoins() {
        if (isClosing()) return;
        safeRemove(claimButton_);
        claimButton_ = addButton({.image = "images/daily-reward/more-btn",
                                  .at = claimAt,
                                  .scale = claimScale,
                                  .icon = "images/level_up/video-icon",
                                  .iconAt = {-112, -3},
                                  .silent = true,
                                  .once = true},
                                 [this] { goToFreeCoins(); });
        claimButton_->picture->effect = Effect::hue(-21);
        claimButton_->addRichText({.key = "get_more_coins",
                                   .at = {38, -3},
                                   .width = 230,
                                   .size = 32,
                                   .color = ink::caption,
                                   .maxHeight = 70});
    }

    void finishFlight() {
        // Stopping comes first, so that a running flight does not go on beside the rewards
        // credited in one go.
        game.rewardsFlight.stop();
        game.rewardsFlight.creditAllRewards();
    }

    void goToFreeCoins() {
        finishFlight();
        remove();
        game.stage.scenes.gotoScene(ShopParams::scene, ShopParams{.tab = std::string(shopTab::freeCoins)});
    }

    void leave() {
        // `FindGames` waits until the window has closed, while the flight and the balance are
        // dealt with right away.
        close([this] { game.eventDispatcher.dispatch(FindGames{}); });
        finishFlight();
        getBalance(game);
    }

    DailyBlocks* blocks_ = nullptr;
    Handle<Button> claimButton_;
};

}  // namespace

// The second channel is told to disconnect before the window opens; `leave` sends `FindGames` when
// the window is done.
Group& dailyReward(Game& game, const DailyReward& daily) {
    game.eventDispatcher.dispatch(DisconnectFromTheSecondChannel{});
    return openDialog<DailyWindow>(game, daily);
}

}  // namespace brambek::rewards
