/// The scene "shop": the shop window under the header bar. It is opened with `ShopParams`.
#pragma once

#include "screens/common/shop_params.h"
#include "toolkit/screen.h"

namespace brambek::shop {

/// It is kept between visits, empty, to remember the tab that it was last asked for.
class ShopScene : public Screen {
public:
    explicit ShopScene(Game& game) : Screen(game, WhenHidden::kept) {}

private:
    void onShow() override;
    void onHide() override;
    void drawDynamicContent();

    ShopParams opensOn_{.tab = std::string(shopTab::crystals)};
};

}  // namespace brambek::shop
