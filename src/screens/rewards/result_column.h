/// One player on the results screen, and the count-out of their coins.
#pragma once

#include "screens/common/count_up.h"
#include "screens/rewards/match_results.h"
#include "toolkit/view.h"

namespace brambek::rewards {

class ResultColumn : public View {
public:
    ResultColumn(Game& game, const PlayerResult& player);

    /// Coins fly from `chest`, a point of the parent, while the amount rises by `step` a frame. `then` runs after the
    /// doubling, if any, and a pause.
    void countOut(Vec2 chest, double step, Callback then);

private:
    void addName();
    void addStatus();
    void launchCoin(Vec2 chest);
    void showAmount(double value);
    void finishCount(Callback then);
    void showDoubling();
    bool isDoubled() const { return player_.premium && !player_.noX2; }

    PlayerResult player_;
    int premiumType_;
    Picture* mark_ = nullptr;
    GoldText* amount_ = nullptr;
    Scope counting_;
};

}  // namespace brambek::rewards
