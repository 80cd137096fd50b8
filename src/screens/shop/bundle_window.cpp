/*
 * Builds the page of a bundle once, in the constructor: a heading, a sideways row of rewards, a
 * description and the buttons. The rewards are measured as they are placed, and the row is put in
 * position when its full width is known. Whether the bundle belongs to the running app decides the
 * description, the label of the green button and where that button leads.
 */
#include "screens/shop/bundle_window.h"

#include <algorithm>

#include "base/numbers.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "screens/common/card_reveal.h"
#include "screens/common/page.h"
#include "screens/common/reward_blocks.h"
#include "services/shop_api.h"
#include "shell/config.h"
#include "shell/constants.h"
#include "toolkit/dialog.h"
#include "toolkit/rich_text.h"

namespace brambek::shop {
namespace {

constexpr float sliderHeight = 360;
// Shared by the two ends of a row that is wider than the screen, 125 each.
constexpr float sliderMargins = 250;
constexpr float blockWidth = 292;
/// Wide enough for a table too: a visual's type may be known only after it is placed.
constexpr float visualWidth = 264;

// Longer numbers get smaller type, to fit the block: 999,999 is set in 55, 1,000,000 in 52 and
// 10,000,000 in 47.
float coinsFontSize(std::int64_t coins) {
    return coins >= 10'000'000 ? 47 : coins >= 1'000'000 ? 52 : 55;
}

class BundleWindow : public Dialog {
public:
    // An item without a bundle gives a default `Bundle`, so the rest of the window can read the
    // fields without asking whether there is one.
    BundleWindow(Game& game, const AppearanceItem& item) : Dialog(game), bundle_(item.bundle.value_or(Bundle{})) {
        const Vec2 screen = game.stage.size();
        addPageBackground(*this, "images/results/bg.jpg");
        if (!bundle_.title.empty()) addHeading();
        addRewards(item.visuals);
        addDescription();
        addButton({.image = "images/shop-new/bundle-btn-green",
                   .label = isOwn() ? "bundle_main_menu" : "bundle_install_game",
                   .at = {-175, 292},
                   .fontSize = 27},
                  [this] { openGame(); });
        // Plain `game` would name the constructor's parameter here, which the lambda does not
        // capture, so the member is reached through `this`.
        addButton(
            {.image = "images/shop-new/bundle-btn-blue", .label = "bundle_copy_code", .at = {175, 292}, .fontSize = 27},
            [this] { this->game.platform.device.setClipboard(bundle_.code); });
        // One glow is placed on the top edge of the screen and one on the bottom edge.
        for (const float side : {-1.f, 1.f}) {
            addPicture({.image = "images/shop-new/edge-glow",
                        .at = {0, side * screen.y / 2},
                        .size = Vec2{screen.x, 120},
                        .blend = Blend::add});
        }
        // The origin is the middle of the screen, so this is 56 in from the right and from the
        // top.
        addCloseButton({screen.x / 2 - 56, 56 - screen.y / 2});
    }

private:
    bool isOwn() const { return bundle_.app == appID; }

    void addHeading() {
        addPicture({.image = "images/shop-new/bundle-title", .at = {0, -312}});
        addLabel({.text = translate("bundle") + ' ' + bundle_.title,
                  .at = {0, -319},
                  .size = 38,
                  .font = PTSERIF,
                  .color = ink::gold,
                  .maxWidth = 560});
    }

    // Premium days come first, then coins, then the visuals in the item's order. A reward of zero
    // takes no place in the row.
    void addRewards(const std::vector<int>& visuals) {
        const float width = game.stage.width();
        ScrollPane& slider = addScrollPane(
            {.at = {0, -78}, .size = {width, sliderHeight}, .axis = ScrollAxis::horizontal, .friction = 0.9f});
        View& row = slider.items.addView({0, sliderHeight / 2});
        float total = 0;
        // `total` is the right end of the row so far, and each place is centred in the width it
        // adds. A block of 292 is centred at 146, and a visual of 264 after it at 556 - 132 = 424.
        const auto nextPlace = [&](float placeWidth) -> View& {
            total += placeWidth;
            return row.addView({total - placeWidth / 2, 0});
        };

        if (bundle_.premiumDays != 0) {
            addBlock(nextPlace(blockWidth), "images/level_gifts/premium-block",
                     {.text = forDaysText(*this, bundle_.premiumDays), .size = 36});
        }
        if (bundle_.coins != 0) {
            addBlock(nextPlace(blockWidth), "images/shop-new/bundle-coins",
                     {.text = toText(bundle_.coins), .size = coinsFontSize(bundle_.coins), .font = BEBASBOLD});
        }
        for (const int id : visuals) {
            // The drawing may come after this function has returned, so the id is captured by
            // value.
            drawVisual(nextPlace(visualWidth), id, [id](View& place) { addVisual(place, id); });
        }

        // A row that fits is centred: 556 on a screen of 1024 starts at 234. A wider one starts at
        // 125, and the extent below leaves the same margin after its last reward.
        row.x = (total <= width ? width - total : sliderMargins) / 2;
        slider.setExtent(Vec2{total + sliderMargins, sliderHeight});
    }

    // The caption is taken by value and completed here, so callers give just its text, size and
    // font.
    static void addBlock(View& place, std::string_view image, LabelSpec caption) {
        place.addPicture({.image = image, .scale = 0.88f});
        caption.at = {0, 120};
        caption.color = ink::gold;
        caption.maxWidth = 230;
        place.addLabel(caption);
    }

    static void addVisual(View& place, int id) {
        Picture& shadow = place.addPicture({.image = "images/cards/player-card-shadow", .at = {4, -14}, .scale = 1.2f});
        CardTile& tile = showWholeVisual(place, {.id = id, .at = {0, -20}}, 172);
        tile.setScale(0.88f);
        // Cards are finished at this point. What follows turns the tile into a table, with a frame
        // in place of the card's shadow and a larger scale.
        if (tile.type != VisualType::board) return;
        shadow.remove();
        tile.setScale(1.2f);
        tile.addPicture({.image = "images/appearance/bg-frame1", .size = Vec2{218, 186}});
        tile.frameGroup->y = 104;
        // The frame picture was added last and would lie over this group.
        tile.frameGroup->toFront();
    }

    void addDescription() {
        const float width = game.stage.width();
        addRichText({.key = isOwn() ? "bundle_description_menu" : "bundle_description",
                     .at = {0, 172},
                     .width = width == 1024 ? 1000 : 0.75f * width,
                     .size = 33,
                     .font = PTSERIF,
                     .lineheight = 38,
                     .replaces = {{"##game##", bundle_.title}, {"##code##", bundle_.code}},
                     .replacecolor = ink::gold});
    }

    // The app's own bundle leads to the menu scene. For another game the store link is opened, and
    // each platform that is not Android gets the iOS link.
    void openGame() {
        if (isOwn()) return game.stage.scenes.gotoScene("menu");
        game.platform.device.openUrl(game.config.isAndroid() ? bundle_.androidLink : bundle_.iosLink);
    }

    // A copy, so the button handlers do not depend on the item that opened the window.
    Bundle bundle_;
};

}  // namespace

void showBundleInfo(Game& game, const AppearanceItem& item) {
    openDialog<BundleWindow>(game, item);
}

}  // namespace brambek::shop
