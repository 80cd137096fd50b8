#pragma once
/// The tall banner that offers a bundle's promo code to a player without premium.

#include <string_view>

#include "base/geometry.h"

namespace brambek {
class Builder;
}  // namespace brambek

namespace brambek::outreach::redeemCodes {

/// Asks for a banner, which appears centred on `at`, 240 by 480 units at full scale, if the server has one.
/// `scene` is "lobby" or "friends".
void showPromoBanners(const Builder& into, std::string_view scene, Vec2 at, float scale = 1);

}  // namespace brambek::outreach::redeemCodes
