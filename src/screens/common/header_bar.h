/// The row of buttons along the top of the lobby, the level rewards and the shop.
#pragma once

#include "toolkit/button.h"

namespace brambek {

/// "99999999", "100M", "1MM".
std::string coinsText(std::int64_t coins);
/// "99999", "100K".
std::string crystalsText(std::int64_t crystals);

/// A plate with a coin or a crystal, an amount and a plus sign. The whole of it is a button.
class BalanceCounter : public Button {
public:
    struct Look;
    BalanceCounter(Game& game, const Look& look, Callback action);

    Picture& currency;
    Label& amount;
};

/// What all three bars have: the way back on the left, and on the right the two counters, the free coins and the
/// offer of premium. It follows the balances and the premium state by itself. Its origin is the screen's.
class HeaderBar : public View {
public:
    static constexpr float line = 52;

    /// A tap on the right opens the shop on a tab of `shopTab`, unless `onShop` is given to do otherwise.
    HeaderBar(Game& game, Callback onMenu, std::function<void(std::string_view tab)> onShop = {});

    /// The bar is drawn smaller on a narrow screen.
    const float scale;
    BalanceCounter& coins;
    BalanceCounter& crystals;

protected:
    static constexpr float buttonSize = 74;
    /// From the right edge, before scaling.
    static constexpr float freeCoinsOffset = 395;

    Vec2 fromLeft(float offset) const { return {offset * scale, line}; }
    Vec2 fromRight(float offset) const { return {game.stage.width() - offset * scale, line}; }
    Callback opensShop(std::string_view tab);

    Button& premium;

private:
    BalanceCounter& addCounter(const BalanceCounter::Look& look);
    Button& addPremiumButton();
    void updateBalance();
    void updatePremium();

    std::function<void(std::string_view)> onShop_;
    Handle<Picture> premiumShine_;
};

}  // namespace brambek
