/*
 * Sends a stream of coins across the screen for as long as an undrawn counter takes to reach the
 * sum. One MoneyRun on the stage root emits coins through flyCoin frame by frame until the counter
 * is done or SceneWasChanged arrives. Both endings pass through end(), which recalls the coins
 * still in flight, and then dispatch an event of their own.
 */
#include "screens/common/money_animation.h"

#include "screens/common/count_up.h"
#include "shell/event_dispatcher.h"
#include "toolkit/view.h"

namespace brambek {
namespace {

constexpr int flightTime = 400;
constexpr int fadeTime = 200;
/// From the top right corner of the screen.
constexpr Vec2 counters{-175, 57};

void fadeAway(Game& game, Node& coin) {
    // Unsubscribing first keeps a later RemoveCoin from restarting the fade, and cancelling the
    // flight keeps onLanded from being called after a recall.
    game.eventDispatcher.off<RemoveCoin>(coin);
    coin.cancelTransitions();
    coin.animate({.time = fadeTime, .alpha = 0, .scale = 0.1, .onComplete = [&coin] { coin.remove(); }});
}

// A value of 50,000 launches a coin on frames 0, 6, 12 and so on.
int framesBetweenCoins(std::int64_t value) {
    if (value <= 10'000) return 9;
    return value <= 100'000 ? 6 : 4;
}

/// Draws nothing itself: its coins outlast it by their fade.
class MoneyRun : public View {
public:
    MoneyRun(Game& game, MoneyAnimation run)
        : View(game),
          run_(std::move(run)),
          counter_(0, static_cast<double>(run_.value), CountUp::stepFor(static_cast<double>(run_.value), run_.secs)),
          start_(run_.staticStartCoords.value_or(game.stage.center())) {
        followSource();
        onFrame([this] { step(); });
        game.eventDispatcher.on<SceneWasChanged>(*this, [this] {
            end();
            this->game.eventDispatcher.dispatch(CoinsTransferredSceneChanged{});
        });
    }

private:
    void step() {
        if (frame_++ % framesBetweenCoins(run_.value) == 0) emitCoin();
        if (counter_.advance()) return;
        end();
        if (run_.onTransferred) run_.onTransferred();
        game.eventDispatcher.dispatch(CoinsTransferred{});
    }

    void emitCoin() {
        Picture& coin = game.stage.root().newImage(
            run_.useCrystal ? "images/shop-new/crystal" : "images/daily-reward/brambacoin", start_);
        coin.width *= run_.startSize;
        coin.height *= run_.startSize;
        // On a screen 1000 units wide the default target is 825, 57.
        const Vec2 end = run_.endCoords.value_or(Vec2{game.stage.width(), 0} + counters);
        flyCoin(game, coin, {.to = end, .landingScale = 0.3});
        // Measured after the launch, for the next coin. Once the handle is empty, start_ keeps its
        // last value.
        followSource();
    }

    void followSource() {
        if (run_.sourceObject && !run_.staticStartCoords) start_ = run_.sourceObject->screenBounds().center();
    }

    void end() {
        remove();
        // This reaches the whole game, so coins of other runs and of other flyCoin callers fade
        // too.
        game.eventDispatcher.dispatch(RemoveCoin{});
    }

    // Must stay the first member, because counter_ and start_ are initialised from it.
    MoneyAnimation run_;
    CountUp counter_;
    Vec2 start_;
    int frame_ = 0;
};

}  // namespace

void flyCoin(Game& game, Node& coin, CoinFlight flight) {
    game.eventDispatcher.on<RemoveCoin>(coin, [&game, &coin] { fadeAway(game, coin); });
    coin.animate({.time = flightTime,
                  .delay = flight.delay,
                  .to = flight.to,
                  .scale = flight.landingScale,
                  .onComplete = [&game, &coin, onLanded = std::move(flight.onLanded)] {
                      if (onLanded) onLanded();
                      fadeAway(game, coin);
                  }});
}

void levelRewardsMoneyAnimation(Game& game, MoneyAnimation animation) {
    game.stage.root().add<MoneyRun>(game, std::move(animation));
}

}  // namespace brambek
