/*
 * Builds the window and the header bar at each visit and removes them when the scene is hidden, so
 * that between visits only the remembered parameters are left.
 */
#include "screens/shop/shop_scene.h"

#include "screens/common/counting_header_bar.h"
#include "screens/common/money_animation.h"
#include "screens/common/page.h"
#include "screens/shop/shop_window.h"
#include "services/online.h"
#include "shell/event_dispatcher.h"

namespace brambek::shop {

void ShopScene::onShow() {
    // Without a tab the earlier parameters stay, at first those for crystals. Otherwise they are
    // replaced as a whole, `defAppTab` included.
    if (auto given = params<ShopParams>(); !given.tab.empty()) opensOn_ = std::move(given);
    drawDynamicContent();
}

void ShopScene::onHide() {
    game.eventDispatcher.dispatch(SceneWasChanged{});
    removeChildren();
}

void ShopScene::drawDynamicContent() {
    Stage& stage = game.stage;
    addPageBackground(addView(stage.center()), "images/netplay/bg.jpg");
    auto& window = add<ShopWindow>(game, opensOn_.tab, opensOn_.defAppTab);
    window.moveTo(stage.center());
    // The callback refers to the window; `onHide` removes the two together.
    add<CountingHeaderBar>(game, [&window](std::string_view tab) { window.setActiveTabExt(tab); });

    stage.systemEvent.connect(window, [this](SystemEvent event) {
        if (event == SystemEvent::suspend) game.onlineSecond.closeConnection();
    });
}

}  // namespace brambek::shop
