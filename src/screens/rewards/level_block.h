/// The plate of the experience window: two levels, the bar between them, and the counter of experience.
#pragma once

#include "toolkit/view.h"

namespace brambek::rewards {

/// Experience is fractional here where a premium bonus does not divide a gain; it is rounded only to be written.
class LevelBlock : public View {
public:
    static constexpr Vec2 plateSize{760, 186};

    LevelBlock(Game& game, std::int64_t experience);

    const int level;
    /// The experience at which the next level begins.
    const std::int64_t nextLevelAt;

    /// "+gain" comes up and flies to the counter; the counter and then the bar go to `total`. It takes `gainTime`.
    void showGain(double gain, double total);
    static constexpr int gainTime = 3800;

    /// The bar takes the colour and the ribbon of the tier, and goes on to `total`. It takes `bonusTime`.
    void showBonus(int premiumType, double total);
    static constexpr int bonusTime = 950;
    void removeRibbon() { safeRemove(ribbon_); }

    void lightNextLevel();

private:
    Picture& addLevel(int number, float x);
    Picture& addFill(std::string_view image, float x);
    float fillX(double experience) const;
    void slideFill(double total, int delay);
    void raiseCounter(double total, int delay);
    void writeCounter(double experience);

    Picture* nextBadge_ = nullptr;
    View* bar_ = nullptr;
    Picture* fill_ = nullptr;
    View* counter_ = nullptr;
    Handle<Picture> ribbon_;
};

}  // namespace brambek::rewards
