#pragma once
/// The requests of promo codes and promo banners. No listener is called when a request gets no answer.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "services/gateway.h"

namespace brambek {

struct Services;

Request checkAvailability(Services& services, const Owner& owner, Callback onAvailable);

/// What a code grants arrives with the next balance or status.
Request checkCode(Services& services, std::string_view code, const Owner& owner,
                  std::function<void(bool redeemed)> listener);

struct PromoBanner {
    /// The bundle in the shop.
    std::int64_t item_id = 0;
    /// The promoted game's icon, without ".png" and safe to use in a path.
    std::string img;
    std::int64_t coins = 0;
    /// Of premium.
    std::int64_t days = 0;
};
/// The listener is called only when there is a banner.
Request getPromoBannerToShow(Services& services, const Owner& owner, std::function<void(const PromoBanner&)> listener);

struct PromoAction {
    std::int64_t bundleID;
    /// "show" or "click".
    std::string_view actionType;
    std::string_view scene;
    int bannerVersion;
};
void logPromoAction(Services& services, const PromoAction& action);

}  // namespace brambek
