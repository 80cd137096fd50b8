/*
 * Asks for the time left once while it is built and then every second, and writes the answer into
 * its label. The hands take no part in this: they turn by their own endless animation.
 */
#include "screens/shop/countdown.h"

#include "toolkit/formats.h"

namespace brambek::shop {
namespace {

constexpr Vec2 clockAt{-132, 0};
constexpr float textX = 42;
constexpr float textWidth = 224;
constexpr int roundMs = 1500;

}  // namespace

// `secondsLeft_` has to stay declared before `time_`, whose first text already calls it. An empty
// first answer is shown as zero.
Countdown::Countdown(Game& game, std::string_view caption, SecondsLeft secondsLeft)
    : View(game),
      secondsLeft_(std::move(secondsLeft)),
      time_(addLabel({.text = timeConverter(game.translation, secondsLeft_().value_or(0)),
                      .at = {textX, 13},
                      .size = 42,
                      .font = BEBASBOLD,
                      .color = ink::gold,
                      .maxWidth = textWidth})),
      timer_(every(1000, [this] { tick(); })) {
    addPicture({.image = "images/starterpack/timer-bg"}).toBack();
    addLabel({.key = caption, .at = {textX, -21}, .size = 19, .maxWidth = textWidth});
    addPicture({.image = "images/starterpack/clock", .at = clockAt});
    hands_ = {&addHand("images/starterpack/clock-hour", 30), &addHand("images/starterpack/clock-minute", 360)};
}

Picture& Countdown::addHand(std::string_view image, float degreesPerRound) {
    Picture& hand = addPicture({.image = image, .at = clockAt});
    // A turn takes 1500 * 360 / 360 = 1500 ms for the minute hand and 1500 * 360 / 30 = 18,000 ms
    // for the hour hand, twelve to one as on a real clock.
    hand.animate({.time = static_cast<int>(roundMs * 360 / degreesPerRound), .rotation = 360, .iterations = endless});
    return hand;
}

void Countdown::tick() {
    const auto seconds = secondsLeft_();
    if (!seconds) {
        for (Picture* hand : hands_) hand->cancelTransitions();
        return game.stage.timers.cancel(timer_);
    }
    time_.setText(timeConverter(game.translation, *seconds));
    // Zero is still shown without a signal. This comes last, because a listener may replace the
    // tab that holds the clock.
    if (*seconds < 0) ranOut.emit();
}

}  // namespace brambek::shop
