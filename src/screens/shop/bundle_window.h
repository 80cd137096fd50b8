/// The full-screen page of a bundle: its rewards, its promo code, and the way to the game that takes the code.
#pragma once

namespace brambek {
struct AppearanceItem;
struct Game;
}  // namespace brambek

namespace brambek::shop {

void showBundleInfo(Game& game, const AppearanceItem& item);

}  // namespace brambek::shop
