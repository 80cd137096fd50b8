/*
 * Shows a strip of tabs and, under it, the content of the chosen one. Every change of tab, whether
 * from a press, the content itself or outside, goes through `setActiveTabExt`, which settles the
 * key, switches the looks of the tabs and rebuilds the content. `host_` carries the room and that
 * same way back to the tabs' contents. The strip and `content_` must both exist before the first
 * change.
 */
#include "screens/shop/shop_window.h"

#include <algorithm>

#include "screens/common/lobby_events.h"
#include "screens/common/shop_params.h"
#include "screens/shop/appearance_tab.h"
#include "screens/shop/packs_tab.h"
#include "screens/shop/premium_panel.h"
#include "shell/event_dispatcher.h"

namespace brambek::shop {
namespace {

struct Tab {
    std::string_view key;
    /// Empty for a tab that its picture fills.
    std::string_view title;
    std::string_view icon;
    bool wraps = false;
};

constexpr Tab tabs[] = {
    {shopTab::crystals, "shop_new_crystals", "images/shop-new/tab-crystals"},
    {shopTab::coins, "shop_new_vadudezezur", "images/shop-new/tab-coins"},
    {shopTab::appearance, "shop_new_appearance", "images/shop-new/tab-appearance"},
    {shopTab::freeCoins, "shop_new_free_vadudezezur", "images/shop-new/tab-free", true},
    {shopTab::premium, "", "images/shop-new/tab-premium"},
};

constexpr float frameMargin = 10;
constexpr float frameY = 47;
constexpr float frameHeight = 672;
/// From the screen's side to the inside of the frame.
constexpr float contentMargin = 31;
// The content reaches from 89 - 272 = -183 to 361, which leaves 4 between it and the strip's
// bottom at -187.
constexpr float contentY = 89;
constexpr float contentHeight = 544;
constexpr float stripBottom = -187;
constexpr Vec2 tabSize{236, 76};
constexpr float closeButtonRoom = 40;
constexpr float premiumFullWidth = 1350;

// Each tab gets this look twice, active and inactive, and `setActiveTab` only switches which of
// the two is visible. A tab without a title has its icon in the middle instead of at -65.
View& addTabLook(View& tabView, const Tab& tab, bool active) {
    View& look = tabView.addView();
    look.addPicture({.image = active ? "images/shop-new/tab-on" : "images/shop-new/tab-off"});
    look.addPicture({.image = tab.icon,
                     .at = {tab.title.empty() ? 0.f : -65.f, 5},
                     .effect = active ? Effect{} : Effect::greyscale()});
    if (tab.title.empty()) return look;
    look.addLabel({.key = tab.title,
                   .at = {28, 5},
                   .size = tab.wraps ? 18.f : 23.f,
                   .color = active ? ink::caption : Color::grey(0.66f),
                   .maxWidth = 118,
                   .wrapWidth = tab.wraps ? 124.f : 0.f});
    return look;
}

}  // namespace

ShopWindow::ShopWindow(Game& game, std::string_view defaultTab, std::string defAppTab)
    : View(game),
      defAppTab_(std::move(defAppTab)),
      host_{{game.stage.width() - 2 * contentMargin, contentHeight}, [this](auto tab) { setActiveTabExt(tab); }},
      freeCoins_(game, *this, host_) {
    game.eventDispatcher.dispatch(DisconnectFromTheSecondChannel{});
    addFrame({.image = "images/shop-new/SlicedPopup",
              .at = {0, frameY},
              .size = {game.stage.width() - 2 * frameMargin, frameHeight}});
    showTabs();
    // One lasting container for the content: `showContent` empties and refills it, and the frame
    // and the strip stay untouched.
    content_ = &addView({0, contentY});
    setActiveTabExt(defaultTab);

    const Callback leave = [&game] { game.stage.scenes.gotoScene("lobby"); };
    const Vec2 corner{game.stage.width() / 2 - 38, frameY - frameHeight / 2 + 28};
    onRelease(addPicture({.image = "images/netplay/close-btn", .at = corner, .size = Vec2{63, 63}}), leave);

    // Added after everything else, the shield lies over the window until the fade is complete,
    // which removes it.
    Shape& shield = addBlocker();
    alpha = 0.01f;
    animate({.time = transitionSpeed, .alpha = 1, .onComplete = [&shield] { shield.remove(); }});
}

void ShopWindow::showTabs() {
    const float width = host_.size.x - 2 * closeButtonRoom;
    // Five tabs need 5 * 236 = 1180. On a stage 1280 wide the strip has 1280 - 62 - 80 = 1138, so
    // the scale is about 0.96 and the tabs just fit. The room for the close button is taken off
    // both sides, which keeps the strip centred.
    const float scale = std::min(width / (tabSize.x * std::size(tabs)), 1.f);
    const Vec2 size = tabSize * scale;
    Shelf& strip = add<Shelf>(game, Vec2{width, size.y}, std::size(tabs), size.x);
    strip.y = stripBottom - size.y / 2;
    for (const Tab& tab : tabs) {
        // `tabs_` grows by one in each pass, so its size before the `push_back` is the index of
        // this tab's column.
        View& view = strip.addPlace(tabs_.size());
        view.setScale(scale);
        tabs_.push_back({tab.key, &addTabLook(view, tab, true), &addTabLook(view, tab, false)});
        // The reference to `tab` stays valid, as it points into the constant table and not at a
        // copy made by the loop.
        onRelease(view, [this, &tab] { setActiveTabExt(tab.key); });
    }
}

void ShopWindow::setActiveTabExt(std::string_view tabName) {
    // An unknown or empty name falls back on the first tab, so the two calls below get a key from
    // the table and the content is not left blank.
    const bool isKnown = std::ranges::count(tabs, tabName, &Tab::key) > 0;
    const std::string_view key = isKnown ? tabName : tabs[0].key;
    setActiveTab(key);
    showContent(key);
}

void ShopWindow::setActiveTab(std::string_view tabName) {
    for (const TabLooks& tab : tabs_) {
        tab.active->isVisible = tab.key == tabName;
        tab.inactive->isVisible = tab.key != tabName;
    }
}

void ShopWindow::showContent(std::string_view tabName) {
    content_->removeChildren();
    if (tabName == shopTab::crystals) showCrystals(*content_, host_);
    if (tabName == shopTab::coins) showVadudezezur(*content_, host_);
    if (tabName == shopTab::appearance) showAppearance(*content_, host_, defAppTab_);
    if (tabName == shopTab::freeCoins) freeCoins_.showFreeVadudezezur(*content_);
    if (tabName == shopTab::premium) showPremium();
}

void ShopWindow::showPremium() {
    const float scale = std::min(game.stage.width() / premiumFullWidth, 1.f);
    // The height is divided by the scale first, so that the scaled panel with both its stripes
    // fills 536. At a stage width of 1080 the scale is 0.8 and the list gets 536 / 0.8 - 152 =
    // 518; at full size it gets 384.
    const float listHeight = (contentHeight - 8) / scale - 2 * PremiumPanel::stripeHeight;
    content_->add<PremiumPanel>(game, listHeight, SubscriptionNote::besideList).setScale(scale);
}

}  // namespace brambek::shop
