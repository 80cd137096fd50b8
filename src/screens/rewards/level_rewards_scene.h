/// The scene of the reward track: a card for each level, in a row that scrolls.
#pragma once

#include <vector>

#include "toolkit/screen.h"

namespace brambek {
struct LevelReward;
}

namespace brambek::rewards {

class LevelCard;

class LevelRewardsScene : public Screen {
public:
    static constexpr std::string_view sceneName = "levelrewards";

    using Screen::Screen;

private:
    void onShow() override;
    void onHide() override;

    void showLevelRewards(const std::vector<LevelReward>& rewards);
    void renderNearCards();

    int globalRank_ = 1;
    View* track_ = nullptr;
    Handle<Node> loader_;
    std::vector<LevelCard*> cards_;
};

}  // namespace brambek::rewards
