/*
 * Shows the experience gained since the last showing and offers more of it. `expReceived` compares
 * two stored scores and opens the window, which plays the plain gain, then the premium bonus, and
 * celebrates a new level. Without a level-up a rewarded video is offered, and without premium the
 * premium window. A watched video arrives as an event and plays the plain gain once more, after
 * the first animation if that is still running. It may bring a level-up of its own, and `levelUp_`
 * decides where closing leads.
 */
#include "screens/rewards/experience_window.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "screens/common/lights.h"
#include "screens/common/lobby_events.h"
#include "screens/rewards/festive_stage.h"
#include "screens/rewards/level_block.h"
#include "screens/rewards/level_rewards_scene.h"
#include "screens/rewards/tier_look.h"
#include "screens/shop/premium_window.h"
#include "services/ad_policy.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "toolkit/dialog.h"
#include "toolkit/formats.h"
#include "toolkit/gold_text.h"
#include "toolkit/layout.h"

namespace brambek::rewards {
namespace {

constexpr float blockY = -53;
/// With no button under it.
constexpr float loneBlockY = 25;
// From -53 this brings the block to 25, the height of `loneBlockY`, once the only button under it
// has gone.
constexpr float dropAfterVideo = 78;
constexpr float dropForLevelUp = 164;
constexpr Vec2 offerAt{192, 168};
constexpr Vec2 levelCoinAt{0, -112};
constexpr int slideTime = 500;

// The factor that the match's experience already contains; dividing by it recovers the plain gain.
int premiumMultiplier(const Player& player) {
    if (!player.isPremium) return 1;
    return player.premiumType == eliteTier ? 3 : 2;
}

// A bid of 1,000 gives 50 coins when `playerWinning` is 0 and otherwise 30; fractions are dropped.
std::int64_t videoCoins(const Settings& settings) {
    const int percent = settings.getNumber("playerWinning") == 0 ? 5 : 3;
    return settings.getNumber("currentBid") * percent / 100;
}

class ExperienceWindow : public Dialog {
public:
    // The scores already include premium: from 100 to 160 with the elite tier, the plain gain is
    // 60 / 3 = 20. `celebration_` is added before `block_` and so lies behind it. A premium player
    // with a level-up gets neither offer, so the block starts at the lower place.
    ExperienceWindow(Game& game, std::int64_t before, std::int64_t now, Callback handler)
        : Dialog(game, {.shieldsFadeIn = true}),
          handler_(std::move(handler)),
          isPremium_(game.player.isPremium),
          total_(static_cast<double>(now)),
          baseGain_(static_cast<double>(now - before) / premiumMultiplier(game.player)),
          celebration_(addView()),
          block_(add<LevelBlock>(game, before)),
          levelUp_(now >= block_.nextLevelAt),
          startY_(levelUp_ && isPremium_ ? loneBlockY : blockY) {
        block_.y = startY_;
        addCelebration();
        if (!levelUp_) addVideoOffer();
        if (!isPremium_) addPremiumOffer();
        // The close button is put into the block, so it moves along when the block slides down.
        block_.insert(
            addCloseButton({LevelBlock::plateSize.x / 2 - 14, 14 - LevelBlock::plateSize.y / 2}, [this] { leave(); }));
        showGain(static_cast<double>(before));
        game.eventDispatcher.on<RewardedVideoSuccess>(*this, [this] { videoWasWatched(); });
    }

private:
    void addCelebration() {
        addCurtains(celebration_);
        addTurningGlow(celebration_, levelCoinAt, 1024).alpha = 0.6f;
        celebration_.addPicture({.image = "images/level_up/wreath", .at = levelCoinAt + Vec2{0, -18}, .scale = 0.76});
        addSuitsHeader(celebration_, "level_up");

        // The holder carries the fixed scale, so the throb can work on the coin's own scale
        // without undoing it.
        View& holder = celebration_.addView(levelCoinAt);
        holder.setScale(0.76f);
        View& coin = holder.addView();
        const int level = block_.level + 1;
        coin.addPicture({.image = "images/level_up/level-coin"});
        coin.addGoldText({.text = toText(level), .at = {0, -6}, .size = level >= 100 ? 85.f : 120.f, .font = PTSERIF});
        throb(coin, 1.02f, 1500, 1500);
        celebration_.alpha = 0;
    }

    void addVideoOffer() {
        const ButtonSpec spec{.image = "images/level_up/video-btn",
                              .at = {isPremium_ ? 0 : -offerAt.x, offerAt.y},
                              .icon = "images/level_up/video-icon",
                              .iconAt = {-104, -2},
                              .once = true};
        Button& button = block_.addButton(spec, [this] { watchVideo(); });
        videoOffer_ = button;

        GoldText& coins = button.addGoldText(
            {.text = shortCodeCaps(videoCoins(game.settings)), .size = 47, .font = BEBASBOLD, .maxWidth = 130});
        Picture& coin = button.addPicture({.image = "images/results/flying-coin", .scale = 0.5});
        createAndAlignHorizontalGroup(button, {36, -17}, {coins, {coin, 6}});
        shining(coin);
        button.addLabel({.text = "+" + toText(std::ceil(baseGain_)) + " XP",
                         .at = {36, 23},
                         .size = 32,
                         .font = BEBASBOLD,
                         .maxWidth = 180});
    }

    // After a level-up there is no video offer beside it, so the button takes the middle.
    void addPremiumOffer() {
        const ButtonSpec spec{.image = "images/level_up/premium-btn",
                              .at = {levelUp_ ? 0 : offerAt.x, offerAt.y},
                              .icon = "images/results/2x",
                              .iconAt = {-116, -2},
                              .iconSize = Vec2{76, 76},
                              .once = true};
        Button& button = block_.addButton(spec, [this] { choosePremium(); });
        premiumOffer_ = button;

        button.addLabel({.key = "coinov",
                         .text = translate("coinov") + ' ' + toLower(translate("and_text")) + " XP",
                         .at = {38, -20},
                         .size = 32,
                         .font = BEBASBOLD,
                         .maxWidth = 200});
        Label& with = button.addLabel({.key = "level_up_premium_for",
                                       .text = toLower(translate("level_up_premium_for")),
                                       .size = 18,
                                       .font = PTSANSREG,
                                       .maxWidth = 90});
        Picture& ribbon = button.addPicture({.image = tierLook(premiumTier).ribbon(), .scale = 0.62});
        Group& line = createAndAlignHorizontalGroup(button, {38, 19}, {{with, 0, -3}, {ribbon, 4}});
        shining(ribbon, {.delay = 1500});
        // The grouping above settles the ribbon's position, so the flare has to be placed after it
        // and in the same group.
        addFlickeringFlare(into(line), ribbon.position() + Vec2{42, -14}, {0.4, 0.2, 1000});
    }

    // The gain from 100 to 160 with the elite tier is played in two steps, to 120 and then to 160.
    // Without premium the first step already reaches the total. A video watched meanwhile leaves
    // just a flag, and its gain follows at the end.
    void showGain(double before) {
        block_.showGain(baseGain_, before + baseGain_);
        int duration = LevelBlock::gainTime;
        if (isPremium_) {
            after(duration, [this] { block_.showBonus(game.player.premiumType, total_); });
            duration += LevelBlock::bonusTime;
        }
        if (levelUp_) celebrate();
        after(duration, [this] {
            gainIsRunning_ = false;
            if (videoIsWaiting_) showVideoGain();
        });
    }

    // The badge lights at 3,200 ms. The block slides down at 4,000, after the bar has come to rest
    // at 3,800; for a premium player both wait 2,000 longer, to let the bonus play.
    void celebrate() {
        const int afterBonus = isPremium_ ? 2000 : 0;
        after(3200 + afterBonus, [this] { block_.lightNextLevel(); });
        block_.animate({.time = slideTime, .delay = 4000 + afterBonus, .y = startY_ + dropForLevelUp});
        celebration_.animate({.time = slideTime, .delay = 4000 + afterBonus, .alpha = 1});
    }

    void watchVideo() {
        game.bugsnag.leaveBreadcrumb("EXP popup show rewarded click");
        showVideoForExp(game, static_cast<std::int64_t>(std::ceil(baseGain_)), videoCoins(game.settings));

        // The offer shrinks away before the rest is rearranged: for a premium player nothing is
        // left under the block, which moves down, and otherwise the premium offer slides to the
        // middle.
        videoOffer_->animate({.time = 200, .scale = 0.01, .onComplete = [this] {
                                  videoOffer_->remove();
                                  if (isPremium_) {
                                      block_.animate({.time = slideTime, .y = startY_ + dropAfterVideo});
                                  } else {
                                      premiumOffer_->animate({.time = slideTime, .x = 0});
                                  }
                              }});
    }

    void videoWasWatched() {
        // Unsubscribing first makes sure that a second success event cannot add the gain again.
        game.eventDispatcher.off<RewardedVideoSuccess>(*this);
        // A total of 160 and a plain gain of 20 make 180, so a next level at 175 is now reached
        // although the match alone fell short.
        levelUp_ = total_ + baseGain_ >= static_cast<double>(block_.nextLevelAt);
        videoIsWaiting_ = true;
        if (!gainIsRunning_) showVideoGain();
    }

    void showVideoGain() {
        block_.showGain(baseGain_, total_ + baseGain_);
        after(500, [this] { block_.removeRibbon(); });
        if (levelUp_) celebrate();
    }

    void choosePremium() {
        game.bugsnag.leaveBreadcrumb("EXP popup show premium window click");
        // The handler is not run here but passed on to the premium window.
        close([this] { shop::showPremiumWindow(game, handler_); });
    }

    void leave() {
        game.bugsnag.leaveBreadcrumb(levelUp_ ? "EXP popup goto level rewards click" : "EXP popup goto handler click");
        close([this] {
            // After a level-up the rewards scene takes the place of both the handler and
            // `FindGames`.
            if (levelUp_) return game.stage.scenes.gotoScene(LevelRewardsScene::sceneName);
            if (handler_) handler_();
            game.eventDispatcher.dispatch(FindGames{});
        });
    }

    Callback handler_;
    const bool isPremium_;
    /// The experience after the match, and what the match would have given without premium.
    const double total_;
    const double baseGain_;
    // The order of declaration matters from here on: `levelUp_` is initialised from `block_`, and
    // `startY_` from `levelUp_`.
    View& celebration_;
    LevelBlock& block_;
    bool levelUp_;
    const float startY_;
    Handle<Button> videoOffer_;
    Handle<Button> premiumOffer_;
    bool gainIsRunning_ = true;
    bool videoIsWaiting_ = false;
};

}  // namespace

Group* expReceived(Game& game, Callback handler) {
    const std::int64_t before = game.settings.getNumber("currentPlayerScore");
    const std::int64_t now = game.settings.getNumber("playerScore");
    // Nothing is dispatched or stored on this path, so the next call compares with the same old
    // score.
    if (now <= before) {
        if (handler) handler();
        return nullptr;
    }
    game.eventDispatcher.dispatch(DisconnectFromTheSecondChannel{});
    // Stored before the window opens, so that the same gain is not shown again by the next call.
    game.settings.setSetting("currentPlayerScore", now);
    return &openDialog<ExperienceWindow>(game, before, now, std::move(handler));
}

}  // namespace brambek::rewards
