/// The design of the week in the daily window, which a premium player may take.
#pragma once

#include "services/rewards_api.h"
#include "toolkit/view.h"

namespace brambek::rewards {

class WeeklyCover : public View {
public:
    WeeklyCover(Game& game, const DailyReward& daily);

private:
    void rebuildButton();
    void claim();

    int cardID_;
    VisualType cardType_;
    Handle<Button> button_;
};

}  // namespace brambek::rewards
