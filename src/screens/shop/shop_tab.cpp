/*
 * Lays out equal columns in a pane that scrolls sideways, with all places counted from one left
 * margin.
 */
#include "screens/shop/shop_tab.h"

#include <algorithm>

namespace brambek::shop {

// Three columns of 200 in a width of 1000 get a margin of 200 and an extent of 1000; six get no
// margin and an extent of 1200.
Shelf::Shelf(Game& game, Vec2 size, std::size_t columns, float pitch)
    : View(game),
      size_(size),
      pitch_(pitch),
      start_(std::max((size.x - pitch * static_cast<float>(columns)) / 2, 0.f)),
      pane_(addScrollPane({.size = size,
                           .axis = ScrollAxis::horizontal,
                           .friction = 0.9f,
                           .extent = Vec2{2 * start_ + pitch * static_cast<float>(columns), size.y}})) {}

View& Shelf::addPlace(std::size_t column, float y) {
    return pane_.items.addView({centreOf(column), size_.y / 2 + y});
}

void Shelf::bringIntoView(std::size_t column) {
    // Capped at 0, because `clamp` needs its lower bound not to exceed the upper one.
    const float furthest = std::min(pane_.endPosition().x, 0.f);
    pane_.scrollToPosition({std::clamp(size_.x / 2 - centreOf(column), furthest, 0.f), 0});
}

}  // namespace brambek::shop
