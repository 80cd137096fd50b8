/*
 * Puts a banner with a promo offer beside a scene's main panel. `showPromoBanners` decides whether
 * there is room and a fitting player, then adds a `Banner` and sets its place and scale. The
 * banner asks for an offer as it is constructed and has no content until `show` receives one. The
 * offer's id and the chosen variant are kept in fields, because the report of a later click needs
 * them as well as the report of the showing.
 */
#include "screens/outreach/promo_banner.h"

#include <fmt/core.h>

#include <cmath>

#include "base/random.h"
#include "screens/common/reward_blocks.h"
#include "screens/common/shop_params.h"
#include "services/redeem_api.h"
#include "shell/device_texts.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "toolkit/effects.h"
#include "toolkit/layout.h"
#include "toolkit/press.h"
#include "toolkit/view.h"

namespace brambek::outreach {
namespace {

constexpr float textWidth = 184;
/// The numbers are reported to the server.
constexpr int plainBanner = 1;
constexpr int bannerWithIcon = 2;

class Banner : public View {
public:
    Banner(Game& game, std::string_view scene) : View(game), scene_(scene) {
        getPromoBannerToShow(game, *this, [this](const PromoBanner& banner) { show(banner); });
    }

private:
    void show(const PromoBanner& banner) {
        const std::string icon = banner.img + ".png";
        const bool hasIcon = game.platform.files.exists(icon, Folder::caches);
        // The variant with an icon can be drawn only when the icon's file is in the caches;
        // otherwise the banner is plain. The same number picks the cloth picture, "banner1" or
        // "banner2".
        type_ = hasIcon ? game.random.between(plainBanner, bannerWithIcon) : plainBanner;
        bundleID_ = banner.item_id;
        // The report reads `bundleID_` and `type_`, so both must be set before it.
        log("show");

        const DeviceTexts texts(game, "promo");
        Picture& cloth = addPicture({.image = fmt::format("images/promo_banners/banner{}", type_)});
        shining(cloth);
        onRelease(cloth, [this] { openBundle(); });
        if (type_ == bannerWithIcon) addGameIcon(icon);
        // Under an icon the whole offer moves down by 165: its top line, at -192 in its own view,
        // lands at -27.
        addOffer(addView({0, type_ == bannerWithIcon ? 165.0f : 0}), banner, texts);

        Picture& chest = addPicture({.image = "images/level_gifts/get-icon", .scale = 0.8f});
        Label& collect = addLabel(
            {.key = "level_rewards_collect", .text = texts["level_rewards_collect"], .size = 22, .maxWidth = 124});
        // The chest and the label were added without a position and get it here, as one row at y
        // 200.
        createAndAlignHorizontalGroup(*this, {0, 200}, {chest, {collect, 6}});
    }

    void addGameIcon(const std::string& file) {
        addPicture({.image = file, .at = {0, -122}, .size = Vec2{197, 197}, .scale = 0.67f, .folder = Folder::caches});
        shining(addPicture({.image = "images/promo_banners/crown", .at = {-52, -184}, .scale = 0.9f, .rotation = -17}));
    }

    static void addOffer(View& offer, const PromoBanner& banner, const DeviceTexts& texts) {
        offer.addLabel({.key = "promocode_for",
                        .text = texts["promocode_for"],
                        .at = {0, -192},
                        .size = 20,
                        .maxWidth = textWidth});
        addDigits(offer, {-4, -148}, banner.coins, 1.25f, textWidth + 6);
        offer.addLabel({.text = "+", .at = {0, -108}, .size = 40, .color = ink::gold});
        shining(offer.addPicture({.image = "images/promo_banners/premium", .at = {0, -60}}));
        // The key of the last word depends on the number of days, so the noun can agree with it.
        const std::string days =
            fmt::format("{} {} {}", texts["level_rewards_for"], banner.days, texts[daysWordKey(banner.days)]);
        offer.addLabel({.text = days, .at = {0, -14}, .size = 22, .maxWidth = textWidth});
    }

    // The click is reported last, or the change of scene would cancel the request.
    void openBundle() {
        // The parameters of the scene name only the tabs, so the bundle travels through this
        // setting, which must be written before the change of scene.
        game.settings.setSetting("popup_item_id", bundleID_);
        game.stage.scenes.gotoScene(ShopParams::scene,
                                    ShopParams{.tab = std::string(shopTab::appearance), .defAppTab = "sets"});
        log("click");
    }

    void log(std::string_view actionType) const { logPromoAction(game, {bundleID_, actionType, scene_, type_}); }

    std::string scene_;
    std::int64_t bundleID_ = 0;
    int type_ = plainBanner;
};

}  // namespace

void redeemCodes::showPromoBanners(const Builder& into, const BannerStrip& strip) {
    constexpr float roomy = 1500;
    constexpr float smallestScale = 0.6f;
    Game& game = into.game;
    const float width = game.stage.width();
    // Leaving here also means that nothing is asked of the server, since the request is made in
    // the constructor of `Banner`.
    if (width < strip.narrowest || game.player.isPremium || game.player.userID == 0) return;

    const Vec2 centre = game.stage.center();
    Banner& banner = into.target().add<Banner>(game, strip.scene);
    // This is the place at full size. On a narrower screen only x is replaced below, and the drop
    // stays.
    banner.moveTo({centre.x - strip.roomyDistance, centre.y + strip.drop});
    if (width >= roomy) return;
    // Halfway between the left edge of the screen and the panel. With a width of 1400 and a
    // `panelEdge` of 400, the panel starts at 300 and the banner is centred on 150.
    banner.x = (centre.x - strip.panelEdge) / 2;
    // The two returns above leave `narrowest` <= `width` < `roomy`, so the divisor is above zero
    // and the fraction stays below 1. With `narrowest` 1200, a width of 1350 gives 0.5 and a scale
    // of 0.8.
    banner.setScale(std::lerp(smallestScale, 1.0f, (width - strip.narrowest) / (roomy - strip.narrowest)));
}

}  // namespace brambek::outreach
