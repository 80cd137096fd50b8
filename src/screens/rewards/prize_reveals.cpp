/*
 * Builds two celebration dialogs on the Reveal base. openLootBox enters the prize in the
 * collection, then plays the chest in timed steps: the opening animation runs, a second one takes
 * over when it ends, and the card reveal starts from the chest's mouth. The premium celebration is
 * a single block that fades and grows in. The chest also goes when LootBoxRemoved is dispatched.
 */
#include "screens/rewards/prize_reveals.h"

#include "engine/sprite.h"
#include "screens/common/card_reveal.h"
#include "screens/common/reveal.h"
#include "screens/common/reward_blocks.h"
#include "screens/rewards/festive_stage.h"
#include "shell/event_dispatcher.h"

namespace brambek::rewards {
namespace {

constexpr Vec2 chestAt{0, 120};
constexpr Vec2 chestMouth{-20, 180};

class ChestReveal : public Reveal {
public:
    ChestReveal(Game& game, int kind, int itemID) : Reveal(game, 1000, 25'000), hue_(lootBoxOf(kind).colorHue) {
        addCurtains(*this);
        addPicture({.image = "images/level_gifts/chest-shadow", .at = chestAt + Vec2{0, 184}, .scale = 1.2});
        Sprite& opening = addChest("lootbox");
        Sprite& settling = addChest("lootbox2");
        settling.isVisible = false;
        // Both sheets stand at the same place from the start, so the hidden second one can take
        // over the moment the first has ended.
        opening.ended.connect(*this, [&opening, &settling] {
            opening.remove();
            settling.isVisible = true;
            settling.play();
        });
        after(1000, [&opening] { opening.play(); });
        addChestLight(*this, chestAt + Vec2{0, 50}, 2800).rotation = -1.5f;

        // Counted from construction, like the step at 1000. The card therefore starts 2500 after
        // the chest begins to open, whether or not the opening animation has ended.
        after(3500, [this, kind, itemID] { revealItem(kind, itemID); });
        game.eventDispatcher.on<LootBoxRemoved>(*this, [this] { remove(); });
    }

private:
    Sprite& addChest(std::string_view sheet) {
        Sprite& chest = addSprite(sheet, chestAt);
        chest.setScale(1.1f);
        chest.effect = Effect::hue(static_cast<float>(hue_));
        return chest;
    }

    void revealItem(int kind, int itemID) {
        // An id that findShipped does not know takes the type of a default Visual, so the reveal
        // still gets one.
        const VisualType type = game.catalogue.findShipped(itemID).value_or(Visual{}).type;
        getPremiumCardAnmiation(game, itemID, type,
                                {.useGlow = true, .lootBoxType = kind, .fadeDelay = 500, .startPosition = chestMouth});
    }

    int hue_;
};

class PremiumReveal : public Reveal {
public:
    PremiumReveal(Game& game, std::int64_t days) : Reveal(game, 500, 5600) {
        View& block = addView();
        block.addPicture({.image = "images/level_gifts/premium-block"});
        block.addPicture({.image = "images/premium2/ribbon-prem", .at = {0, 104}});
        block.addLabel({.key = "level_rewards_for",
                        .text = forDaysText(*this, days),
                        .at = {0, 148},
                        .size = 23,
                        .color = Color::hex(0xFFE4B5)});
        // Starts unseen at a twentieth of its size. The growth ends at 600 + 1000 = 1600, and
        // outBack carries it a little past full size before it settles.
        block.alpha = 0;
        block.setScale(0.05f);
        block.animate({.time = 1000, .delay = 600, .alpha = 1, .scale = 1, .easing = Easing::outBack});
    }
};

}  // namespace

Group* openLootBox(Game& game, int lootBoxType, std::span<const int> itemIDs) {
    // The empty test must stand first, since front() of an empty span is undefined. A first id of
    // 0 also counts as no prize, even if others follow it.
    if (itemIDs.empty() || itemIDs.front() == 0) return nullptr;
    game.catalogue.addNewCardToCollection(itemIDs.front());
    return &openDialog<ChestReveal>(game, lootBoxType, itemIDs.front());
}

Group& getPremiumAnmiation(Game& game, std::int64_t days) {
    return openDialog<PremiumReveal>(game, days);
}

}  // namespace brambek::rewards
