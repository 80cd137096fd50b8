/// The button that names a price.
#pragma once

#include <string>

#include "toolkit/button.h"

namespace brambek::shop {

struct PriceLook {
    /// `nothing` is for what is given away: the button then reads "get", whatever the text is.
    enum Currency { money, coins, crystals, nothing };

    Currency currency = money;
    std::string text{};
    Vec2 at{};
    float scale = 1;
    /// A wider text is scaled down to this, together with its icon.
    float maxWidth = 125;
};

Button& addPriceButton(const Builder& into, const PriceLook& look, Callback action);

}  // namespace brambek::shop
