/// The header bar of the level rewards and the shop, whose balances can count up.
#pragma once

#include "screens/common/header_bar.h"

namespace brambek {

/// Counts a balance up from its stored amount. Several may run at once; `SceneWasChanged` stops them all.
struct AnimateBalance {
    static constexpr std::string_view name = "animateBalance";
    std::int64_t value = 10'000;
    /// In seconds.
    double interval = 2;
    bool crystals = false;
};

class CountingHeaderBar : public HeaderBar {
public:
    /// Its menu button leads to the lobby.
    explicit CountingHeaderBar(Game& game, std::function<void(std::string_view tab)> onShop = {});

private:
    void animateBalance(const AnimateBalance& event);
};

}  // namespace brambek
