#pragma once
/// The menu's promo-code button, and the coupon on which a code is typed.

#include "base/geometry.h"

namespace brambek {
class Builder;
struct Game;
}  // namespace brambek

namespace brambek::outreach::redeemCodes {

/// Adds the button, hanging from `top`. It stays hidden until the server says that codes can be redeemed.
void show(const Builder& into, Vec2 top);

void showPopup(Game& game);

}  // namespace brambek::outreach::redeemCodes
