/// The shop's ladder of five rewarded videos, and the lock-out that follows it.
#pragma once

#include "screens/shop/shop_tab.h"

namespace brambek::shop {

/// It lives as long as the shop window, so that a video counts whichever tab is shown when it ends.
class FreeCoins {
public:
    FreeCoins(Game& game, const Owner& window, TabHost host);

    /// Builds the tab.
    void showFreeVadudezezur(const Builder& into);

private:
    int currentStage();
    void addLockOut(const Builder& into);
    void addStage(View& place, int number, int current);
    void onVideoWatched();
    void showNextStage();

    Game& game_;
    const Owner& window_;
    TabHost host_;
    bool isAnimatingBalance_ = false;
    /// Where the coins fly from.
    Handle<Node> tappedPicture_;
};

}  // namespace brambek::shop
