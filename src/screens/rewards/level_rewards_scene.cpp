/*
 * Shows the rewards as a row of cards that scrolls sideways. `onShow` lays out the page, reads the
 * player's rank and asks for the rewards; the reply adds the cards as empty groups and brings the
 * first collectable one to the middle. From then on each movement of the pane fills the cards near
 * the screen and empties those far from it.
 */
#include "screens/rewards/level_rewards_scene.h"

#include "engine/sprite.h"
#include "screens/common/counting_header_bar.h"
#include "screens/common/money_animation.h"
#include "screens/common/page.h"
#include "screens/rewards/level_card.h"
#include "services/online.h"
#include "services/server_api.h"
#include "shell/event_dispatcher.h"
#include "shell/settings.h"

namespace brambek::rewards {
namespace {

constexpr float trackHeight = 750;
constexpr Vec2 firstCard{164, trackHeight / 2 + 54};
constexpr float pitch = 280;
constexpr float endMargin = 50;
/// A card is built while its centre is this near to the screen.
constexpr float reach = 500;

}  // namespace

void LevelRewardsScene::onShow() {
    const Stage& stage = game.stage;
    globalRank_ = game.settings.getInt("globalRank", 1);
    game.stage.systemEvent.connect(*this, [this](SystemEvent event) {
        if (event == SystemEvent::suspend) game.onlineSecond.closeConnection();
    });

    addPageBackground(addView(stage.center()), "images/netplay/bg.jpg");
    track_ = &addView();
    add<CountingHeaderBar>(game);
    // A level-up leads here straight from a match, whose coins the stored balance does not hold yet.
    getBalance(game);
    game.eventDispatcher.on<CoinsTransferredSceneChanged>(*this, [this] { getBalance(game); });
    loader_ = addLoader(stage.center());
    getLevelRewards(game, *this, [this](const std::vector<LevelReward>& rewards) { showLevelRewards(rewards); });
}

void LevelRewardsScene::onHide() {
    game.eventDispatcher.dispatch(SceneWasChanged{});
}

void LevelRewardsScene::showLevelRewards(const std::vector<LevelReward>& rewards) {
    updateUserExp(game, true);
    // The extent grows with the row: 10 rewards give 280 * 10 + 50 = 2850, and the last card's
    // centre is at 164 + 9 * 280 = 2684.
    ScrollPane& pane =
        track_->addScrollPane({.at = game.stage.center(),
                               .size = {game.stage.width(), trackHeight},
                               .axis = ScrollAxis::horizontal,
                               .friction = 0.9,
                               .extent = Vec2{pitch * static_cast<float>(rewards.size()) + endMargin, trackHeight}});
    for (Vec2 at = firstCard; const LevelReward& reward : rewards) {
        // The pane's group holds the cards; `cards_` only points at them, in the order of the
        // rewards.
        cards_.push_back(&pane.items.add<LevelCard>(game, reward, globalRank_));
        cards_.back()->moveTo(at);
        at.x += pitch;
    }

    // With nothing to collect, the row starts at its first card. With a stage centre at 480, a
    // fourth card at 1004 gives a scroll position of -524.
    const auto collectable = std::ranges::find_if(cards_, &LevelCard::isCollectable);
    const float focus = collectable == cards_.end() ? firstCard.x : (*collectable)->x;
    pane.scrollToPosition({game.stage.center().x - focus, 0});
    pane.scrolled.connect(*this, [this](ScrollPhase phase) {
        if (phase == ScrollPhase::moved) renderNearCards();
    });
    after(50, [this] {
        safeRemove(loader_);
        renderNearCards();
    });
}

void LevelRewardsScene::renderNearCards() {
    // On a stage 960 wide, cards stay built from -500 to 1460. The `isRendered` test keeps a card
    // within that range from being rebuilt at every movement.
    for (LevelCard* card : cards_) {
        const float x = card->localToScreen().x;
        if (x < -reach || x > game.stage.width() + reach) {
            card->removeChildren();
        } else if (!card->isRendered()) {
            card->renderItem();
        }
    }
}

}  // namespace brambek::rewards
