/*
 * Sends promo code and promo banner requests and reduces the replies to a yes, a bool or a
 * `PromoBanner`. Availability and banner requests carry the platform name in lower case, which
 * `platformField` builds for both.
 */
#include "services/redeem_api.h"

#include "base/strings.h"
#include "protocol/actions/outreach.h"
#include "services/downloads.h"
#include "services/services.h"
#include "shell/config.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

protocol::Value platformField(const Services& services) {
    return {"p", toLower(services.config.platformName())};
}

// All four fields must be readable, or there is no banner. Zero coins or days pass, but
// 1,000,000,000 of either is over the limit and drops the whole banner instead of being cut down.
std::optional<PromoBanner> readBanner(const Json& reply) {
    constexpr std::int64_t most = 999'999'999;
    const auto item = reply["item_id"].asInt64();
    const auto img = reply["img"].asText();
    const auto coins = reply["coins"].asInt64(0, most);
    const auto days = reply["pre"].asInt64(0, most);
    if (!item || !img || !coins || !days) return std::nullopt;
    return PromoBanner{*item, safeFileName(*img), *coins, *days};
}

}  // namespace

Request checkAvailability(Services& services, const Owner& owner, Callback onAvailable) {
    return services.gateway.call(actions::checkAvailability, {platformField(services)})
        .listen(owner, [onAvailable = std::move(onAvailable)](const Reply& reply) {
            // Any number from 1 up counts as available, whereas `checkCode` accepts exactly 1.
            if (reply.number() >= 1) onAvailable();
        });
}

Request checkCode(Services& services, std::string_view code, const Owner& owner,
                  std::function<void(bool redeemed)> listener) {
    return services.gateway.call(actions::checkCode, {{"code", code}})
        .listen(owner, [listener = std::move(listener)](const Reply& reply) {
            // An error reply leaves the listener uncalled, so false means that the server answered
            // and did not redeem the code.
            if (!reply.isError) listener(reply.number() == 1);
        });
}

Request getPromoBannerToShow(Services& services, const Owner& owner, std::function<void(const PromoBanner&)> listener) {
    return services.gateway.call(actions::getPromoBannerToShow, {platformField(services)})
        .listen(owner, [listener = std::move(listener)](const Reply& reply) {
            if (const auto banner = readBanner(reply.json())) listener(*banner);
        });
}

void logPromoAction(Services& services, const PromoAction& action) {
    services.gateway.call(
        actions::logPromoAction,
        {{"id", action.bundleID}, {"code", action.actionType}, {"v", action.bannerVersion}, {"scene", action.scene}});
}

}  // namespace brambek
