/*
 * Asks for the user's new card and, if there is one, shows its reveal before going on to `next`.
 */
#include "screens/rewards/new_visual.h"

#include "screens/common/card_reveal.h"

namespace brambek::rewards {

void getUserNewCard(Game& game, const Owner& scene, Callback next) {
    game.visuals.getUserNewCard(scene, [&game, next = std::move(next)](const std::optional<NewVisual>& visual) {
        // With no card `next` runs at once, if it is set; otherwise it waits for the reveal to
        // close.
        if (!visual) return next ? next() : void();
        getPremiumCardAnmiation(game, visual->id, visual->type,
                                {.stars = visual->stars,
                                 .title = visual->titleKey(),
                                 .useGlow = true,
                                 .lootBoxType = visual->stars,
                                 .useAlpha = 0.3,
                                 .verticalOffset = 35,
                                 .onClosed = next});
    });
}

}  // namespace brambek::rewards
