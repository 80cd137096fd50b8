#pragma once
/// The tall banner that offers a bundle's promo code to a player without premium.

#include <string_view>

namespace brambek {
class Builder;
}

namespace brambek::outreach {

/// The room left of a scene's main panel.
struct BannerStrip {
    /// As the server knows it.
    std::string_view scene;
    /// The width of the screen from which there is a banner. It grows to its full size as the screen widens.
    float narrowest = 0;
    // From the centre of the screen: left to the panel, left to a banner of full size, and down to any.
    float panelEdge = 0;
    float roomyDistance = 0;
    float drop = 0;
};

namespace redeemCodes {

/// Asks for a banner, which appears if the server has one. `into` must have the screen's coordinates.
void showPromoBanners(const Builder& into, const BannerStrip& strip);

}  // namespace redeemCodes
}  // namespace brambek::outreach
