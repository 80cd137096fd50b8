/*
 * Fills the tab with a column of category buttons and, to their right, a shelf of goods. Picking a
 * category puts up a loader and sends a request, and the answer rebuilds the shelf. A press on a
 * price button leads to the store, to the bundle window or to a purchase for coins or crystals. A
 * purchase that succeeds ends in a reveal, and closing the reveal asks for the category again, so
 * that the shelf shows the new state.
 */
#include "screens/shop/appearance_tab.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "base/strings.h"
#include "engine/sprite.h"
#include "screens/common/card_reveal.h"
#include "screens/common/shop_params.h"
#include "screens/shop/appearance_item.h"
#include "screens/shop/bundle_window.h"
#include "screens/shop/selling.h"
#include "services/server_api.h"
#include "shell/player.h"
#include "shell/settings.h"
#include "toolkit/custom_popup.h"
#include "toolkit/formats.h"

namespace brambek::shop {
namespace {

using enum AppearanceCategory;

// `name` is matched against the tab's argument and is part of the picture names, `title` is a
// translation key, and `type` goes into the request.
struct Category {
    std::string_view name;
    std::string_view title;
    AppearanceCategory type;
};

constexpr Category categories[] = {
    {"covers", "shop_covers", covers},
    {"decks", "shop_decks", decks},
    {"tables", "shop_tables", tables},
    {"sets", "shop_sets", sets},
};

constexpr float selectorWidth = 196;
constexpr float selectorPitch = 124;
constexpr float tilePitch = 274;
constexpr Vec2 tablePitch{330, 266};

/// A set is revealed by its first visual.
void reveal(Game& game, const AppearanceItem& item, AppearanceCategory category, Callback onClosed) {
    const bool isSet = category == sets;
    // With nothing to reveal, `onClosed` still has to run, because it is what reloads the shelf.
    if (isSet && item.visuals.empty()) return onClosed();
    const int id = isSet ? item.visuals.front() : item.id;
    const auto known = game.catalogue.find(id);
    // Tables and decks have a fixed type. A set takes the type of its first visual, and falls back
    // to a card back when the catalogue does not know that visual. Covers end at the same
    // fallback.
    const VisualType type = category == tables  ? VisualType::board
                            : category == decks ? VisualType::face
                            : isSet && known    ? known->type
                                                : VisualType::back;
    getPremiumCardAnmiation(game, id, type, {.onClosed = std::move(onClosed)});
}

// Clears the stored promotion in one transaction, so that the next shelf reads 0 for
// `popup_item_id` and opens no window by itself.
void usePromotionUp(Settings& settings) {
    settings.transaction([&] {
        for (const char* name : {"popup_item_id", "popup_image_ready", "popup_id"}) settings.setSetting(name, 0);
        for (const char* name : {"popup_img", "popup_section"}) settings.setSetting(name, "");
    });
}

class AppearanceTab : public View {
public:
    // `goods_` sits half a selector's width right of the middle, 98, which is the centre of the
    // space that the selector leaves free.
    AppearanceTab(Game& game, TabHost host, std::string_view defAppTab)
        : View(game), host_(std::move(host)), goods_(addView({selectorWidth / 2, 0})), selector_(addView()) {
        selectCategory(defAppTab.empty() ? categories[0].name : defAppTab);
    }

private:
    // Lights the button and loads the goods in one step. A name that is not in the table lights no
    // button and loads the decks.
    void selectCategory(std::string_view name) {
        const auto named = std::ranges::find(categories, name, &Category::name);
        showSelector(name);
        // An earlier loader goes first, so that quick changes of category leave one on the screen
        // and not several.
        safeRemove(loader_);
        loader_ = addLoader(goods_.position());
        load(named == std::end(categories) ? decks : named->type);
    }

    void showSelector(std::string_view chosen) {
        selector_.removeChildren();
        // The buttons are 124 apart around the middle, at -186, -62, 62 and 186. With a host 1024
        // wide, x is (196 - 1024) / 2 + 4 = -410.
        Vec2 at{(selectorWidth - host_.size.x) / 2 + 4, -1.5f * selectorPitch};
        for (const Category& category : categories) {
            const bool active = category.name == chosen;
            View& button = selector_.addView(at);
            button.addPicture({.image = active ? "images/shop-new/category-on" : "images/shop-new/category-off"});
            button.addPicture({.image = fmt::format("images/shop-new/category-{}", category.name),
                               .at = {0, -17},
                               .alpha = active ? 1 : 0.75f});
            button.addLabel({.key = category.title,
                             .at = {0, 34},
                             .size = 22,
                             .color = active ? ink::caption : ink::muted,
                             .maxWidth = 150});
            // The reference stays valid because `categories` lives as long as the program.
            onRelease(button, [this, &category] { selectCategory(category.name); });
            at.y += selectorPitch;
        }
    }

    /// Only the latest request is heard.
    void load(AppearanceCategory category) {
        // A slow answer for a category picked earlier would otherwise replace the goods of the
        // later one. This function puts up no loader itself, so a reload after a purchase leaves
        // the old shelf in sight until the new one is ready.
        request_.cancel();
        request_ = getAppearanceShopData(game, category, *this, [this](const std::optional<AppearanceShop>& shop) {
            safeRemove(loader_);
            // Without an answer only the loader goes, and the shelf stays as it was.
            if (shop) showDeck(*shop);
        });
    }

    void showDeck(const AppearanceShop& shop) {
        const int promoted = game.settings.getInt("popup_item_id");
        // Tables lie in two rows, the rest in one.
        const std::size_t rows = shop.category == tables ? 2 : 1;
        shown_ = shop.category;
        goods_.removeChildren();
        // These pointers belong to the buttons that were just removed.
        buttons_.clear();
        // The number of columns is rounded up: seven tables in two rows need (7 + 1) / 2 = 4.
        Shelf& shelf = goods_.add<Shelf>(game, host_.size - Vec2{selectorWidth, 0},
                                         (shop.items.size() + rows - 1) / rows, rows == 1 ? tilePitch : tablePitch.x);
        for (const AppearanceItem& item : shop.items) {
            const std::size_t index = buttons_.size();
            // With two rows the items run down each column first: index 0 is at -133 and index 1
            // at 133 in column 0, and index 2 opens column 1.
            const float rowY = rows == 1 ? 0 : tablePitch.y * (index % rows == 0 ? -0.5f : 0.5f);
            // The button does not exist yet when its callback is made, so the callback looks it up
            // by index when pressed. The item is captured as a copy, because `shop` lasts only as
            // long as the answer is handled.
            buttons_.push_back(&addAppearanceItem(shelf.addPlace(index / rows, rowY), item, shop.category,
                                                  [this, item, index] { buy(item, *buttons_[index]); }));
            if (shop.category == sets && item.id == promoted) showBundleInfo(game, item);
        }
        // The promotion is used up by the first shelf drawn, whether or not the item was on it.
        if (promoted != 0) usePromotionUp(game.settings);
    }

    // The order matters: a store product goes to the store even if it has a bundle, and a bundle
    // opens its window without a look at the balance.
    void buy(const AppearanceItem& item, Button& button) {
        if (!item.purchaseName.empty()) {
            sellInStore(game, {.product = item.purchaseName, .onPurchased = celebration(item)});
            button.isLocked = true;
        } else if (item.bundle) {
            showBundleInfo(game, item);
        } else if (isAllowed(item)) {
            buyForCurrency(item);
            button.isLocked = true;
        }
    }

    /// If not, the player is told why, on the tab that can help.
    bool isAllowed(const AppearanceItem& item) {
        // A crystal price other than zero decides the currency, and the coin price is then
        // ignored.
        const bool inCrystals = item.crystals != 0;
        // A price of 500 against a balance of 450 gives 50 missing. Zero or less means that the
        // player can pay.
        const std::int64_t missing = inCrystals ? item.crystals - game.settings.getNumberSecured("crystals")
                                                : item.coins - game.settings.getNumberSecured("balance");
        if (missing > 0 && inCrystals)
            return refuse(shopTab::crystals, "friends_you_need_more_crystals", toText(missing));
        if (missing > 0) return refuse(shopTab::coins, "friends_you_need_more_vadudezezur", spare_number(missing));
        // Checked after the price, so a player who lacks both money and premium hears about the
        // money first.
        if (item.premiumOnly && !game.player.isPremium) return refuse(shopTab::premium, "shop_you_need_premium");
        return true;
    }

    // The result is false in every case, so that `isAllowed` can refuse and return in one
    // statement.
    bool refuse(std::string_view tab, std::string_view message, std::string_view amount = {}) {
        host_.setActiveTabExt(tab);
        showCustomPopup(game, replaceAll(translate(message), "##AMOUNT##", amount));
        return false;
    }

    // The listener belongs to the window's content area, so that the reveal and the new balance come on another tab
    // too.
    void buyForCurrency(const AppearanceItem& item) {
        purchaseFromAppearanceShop(game, item.id, *parent(),
                                   [&game = game, celebrate = celebration(item), reload = reloading()](bool bought) {
                                       // A failed purchase reveals nothing and leaves the balance
                                       // alone, but the shelf is asked for again, which replaces
                                       // the locked button.
                                       if (!bought) return reload();
                                       celebrate();
                                       getBalance(game);
                                   });
    }

    Callback celebration(const AppearanceItem& item) {
        // Item and category are copied when the button is pressed, so the reveal keeps the right
        // type even if another category is on show by then.
        return [&game = game, item, category = shown_, reload = reloading()] { reveal(game, item, category, reload); };
    }

    /// Draws the present category anew, unless the player has moved on by then.
    Callback reloading() {
        return ownedBy(*this, [this, category = shown_] {
            // Both tests are needed. `shown_` changes only when an answer arrives, so while
            // another category is loading it still names the old one, and only the loader tells
            // that the player has moved on.
            if (shown_ == category && !loader_) load(category);
        });
    }

    TabHost host_;
    View& goods_;
    View& selector_;
    Handle<Node> loader_;
    Request request_;
    // The category of the goods on the shelf, not of the lit button: the two differ while a
    // request is under way.
    AppearanceCategory shown_ = covers;
    // In the order of the shop's items. The shelf owns the buttons.
    std::vector<Button*> buttons_;
};

}  // namespace

void showAppearance(const Builder& into, const TabHost& host, std::string_view defAppTab) {
    into.target().add<AppearanceTab>(into.game, host, defAppTab);
}

}  // namespace brambek::shop
