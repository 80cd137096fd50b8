/// What the contents of the shop window's tabs have in common.
#pragma once

#include <functional>
#include <string_view>

#include "toolkit/view.h"

namespace brambek::shop {

/// The room that a tab fills, around its origin, and the way to another tab.
struct TabHost {
    Vec2 size;
    /// Removes the tab that calls it.
    std::function<void(std::string_view tab)> setActiveTabExt;
};

/// Columns of one width that scroll sideways, or stand in the middle when they all fit.
class Shelf : public View {
public:
    Shelf(Game& game, Vec2 size, std::size_t columns, float pitch);

    /// A view at the centre of a column, or `y` below it.
    View& addPlace(std::size_t column, float y = 0);
    /// Scrolls the column as near to the middle as the ends allow.
    void bringIntoView(std::size_t column);

private:
    float centreOf(std::size_t column) const { return start_ + pitch_ * (static_cast<float>(column) + 0.5f); }

    Vec2 size_;
    float pitch_;
    float start_;
    ScrollPane& pane_;
};

}  // namespace brambek::shop
