/*
 * Builds a button whose icon and price form one group, which shrinks as a whole when the price is
 * too wide.
 */
#include "screens/shop/price_button.h"

#include <algorithm>

#include "toolkit/layout.h"

namespace brambek::shop {
namespace {

struct Face {
    std::string_view button;
    PictureSpec icon;
};

/// By currency.
constexpr Face faces[] = {
    {"images/shop-new/price-green", {.image = "images/shop-new/cart"}},
    {"images/shop-new/price-green", {.image = "images/results/flying-coin", .size = Vec2{36, 36}}},
    {"images/shop-new/price-blue", {.image = "images/shop-new/crystal", .size = Vec2{32, 43}}},
    {"images/shop-new/price-green", {.image = "images/shop-new/get-icon", .effect = Effect::hue(-70)}},
};

constexpr float iconGap = 6;

}  // namespace

Button& addPriceButton(const Builder& into, const PriceLook& look, Callback action) {
    // The currency is the index, so `faces` must keep the order of the enumerators, from `money`
    // at 0 to `nothing` at 3.
    const Face& face = faces[look.currency];
    Button& button = into.addButton({.image = face.button, .at = look.at, .scale = look.scale}, std::move(action));
    Picture& icon = button.addPicture(face.icon);
    Label& price = look.currency == PriceLook::nothing
                       ? button.addLabel({.key = "get", .size = 23, .color = ink::caption})
                       : button.addLabel({.text = look.text, .size = 36, .font = BEBASBOLD, .color = ink::caption});
    // A price 250 wide under the default `maxWidth` of 125 is halved, and one that fits stays at
    // 1. The inner `max` avoids a division by zero when the label has no width.
    createAndAlignHorizontalGroup(button, {0, -2}, {icon, {price, iconGap, 1}})
        .setScale(std::min(look.maxWidth / std::max(price.size().x, 1.f), 1.f));
    return button;
}

}  // namespace brambek::shop
