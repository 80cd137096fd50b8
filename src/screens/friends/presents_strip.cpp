/*
 * Fills a sideways scrolling row with present tiles below a heading and a counter. The constructor
 * makes the fixed parts and calls show with nothing, and later calls of show replace the items and
 * the count. Whether `onGive` is set decides both the first slot and what a tap on a tile does.
 */
#include "screens/friends/presents_strip.h"

#include "base/numbers.h"
#include "screens/friends/gift_tile.h"
#include "screens/friends/parts.h"
#include "screens/friends/presents_window.h"
#include "toolkit/button.h"

namespace brambek::friends {
namespace {

constexpr Vec2 rowSize{columnWidth, 120};
constexpr float firstSlot = 62;
constexpr float slotPitch = 100;
constexpr float tileSize = 98;
constexpr float roomAtEnd = 86;
constexpr int largestCount = 99;

}  // namespace

PresentsStrip::PresentsStrip(Game& game, UserID owner, Callback onGive)
    : View(game), owner_(owner), onGive_(std::move(onGive)) {
    addHeading(*this, {.key = "presents", .at = {0, 20}}, "images/friends/header-line-top");
    count_ = &addCounter(*this, {headingCounterX, 18}, "0");
    row_ = &addScrollPane({.at = {0, 40 + rowSize.y / 2}, .size = rowSize, .axis = ScrollAxis::horizontal});
    show({}, 0);
}

void PresentsStrip::show(std::span<const Present> presents, std::int64_t total) {
    // 99 is written out, and 100 becomes "99+".
    count_->setText(total > largestCount ? toText(largestCount) + "+" : toText(total));
    View& items = row_->items;
    items.removeChildren();

    Vec2 slot{firstSlot, rowSize.y / 2};
    // Returns the current place and moves on by one pitch, so the order of the calls is the order
    // in the row.
    const auto takeSlot = [&slot] { return std::exchange(slot, slot + Vec2{slotPitch, 0}); };
    const auto showAll = [this] { showUserPresents(game, owner_); };
    if (onGive_) items.addButton({.image = "images/friends/gift-add", .at = takeSlot(), .silent = true}, onGive_);
    for (const Present& present : presents) {
        View& tile = addGiftTile(items, present, {.at = takeSlot(), .size = tileSize, .shines = false});
        if (!onGive_) onRelease(tile, [&tile, showAll] { push(tile, showAll); });
    }
    if (presents.empty()) {
        // Centres run from 62 to 462, which gives five empty slots, or four after the give button.
        while (slot.x + tileSize / 2 < rowSize.x)
            items.addPicture({.image = "images/friends/empty-slot", .at = takeSlot()});
    } else {
        items.addButton({.image = "images/friends/more", .at = takeSlot(), .silent = true}, showAll);
    }
    // `slot` is already one pitch past the last item. Five slots give 462 + 86 = 548, exactly the
    // row's width, so an empty row has nothing to scroll.
    row_->setExtent(Vec2{slot.x - slotPitch + roomAtEnd, rowSize.y});
}

}  // namespace brambek::friends
