/// A clock with racing hands, beside a caption and the time that is left.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/view.h"

namespace brambek::shop {

/// Centred on its origin.
class Countdown : public View {
public:
    /// Asked every second. When it gives nothing, the clock stops where it stands.
    using SecondsLeft = std::function<std::optional<std::int64_t>()>;

    Countdown(Game& game, std::string_view caption, SecondsLeft secondsLeft);

    /// Every second while the time left is below zero.
    Signal<> ranOut;

private:
    Picture& addHand(std::string_view image, float degreesPerRound);
    void tick();

    SecondsLeft secondsLeft_;
    Label& time_;
    std::vector<Picture*> hands_;
    TimerId timer_;
};

}  // namespace brambek::shop
