/*
 * Adds a view with the present's background and asks the friends service for the picture. The
 * answer reveals the background and adds the picture, then the premium badge if there is one, and
 * reports to the caller last.
 */
#include "screens/friends/gift_tile.h"

#include "protocol/products.h"
#include "services/friends_api.h"
#include "toolkit/effects.h"

namespace brambek::friends {
namespace {

constexpr float naturalSize = 150;
constexpr Vec2 pictureSize{128, 128};
constexpr Vec2 badgeAt{54, -54};

// An unknown product, or one that names no background, gets the one that ends in "def".
std::string backgroundOf(const Present& present) {
    const auto* product = protocol::findProduct(present.purchaseName);
    return "images/friends/gift-bg/gift-bg-" + std::string(product && !product->bg.empty() ? product->bg : "def");
}

}  // namespace

View& addGiftTile(const Builder& into, const Present& present, const GiftTileSpec& spec) {
    View& tile = into.addView(spec.at);
    // The parts are placed in units of a 150 wide tile, so a size of 98 scales the 128 wide
    // picture to about 84.
    tile.setScale(spec.size / naturalSize);
    Picture& background = tile.addPicture({.image = backgroundOf(present)});
    background.isVisible = spec.showsBackgroundAtOnce;

    // The present and the spec are copied, since the answer may come after the caller's own are
    // gone.
    into.game.friendsAPI.getPresentImage(present, tile, [&tile, &background, present, spec](const std::string& file) {
        background.isVisible = true;
        tile.addPicture({.image = file, .size = pictureSize, .folder = Folder::documents});
        if (present.premium) {
            Picture& badge = tile.addPicture({.image = "images/friends/premium", .at = badgeAt});
            if (spec.shines) shining(badge);
        }
        if (spec.onLoaded) spec.onLoaded();
    });
    return tile;
}

}  // namespace brambek::friends
