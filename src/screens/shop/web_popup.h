/// The desktop's web popup, which is enough of a browser for the stand-in's merchant page.
#pragma once

namespace brambek {
struct Game;
struct OpenWebPopup;
}  // namespace brambek

namespace brambek::shop {

void showWebPopup(Game& game, const OpenWebPopup& request);

}  // namespace brambek::shop
