/// Fitting things into a width, and lining them up.
#pragma once

#include <vector>

#include "engine/group.h"

namespace brambek {

/// `min` on a screen up to 1024 units wide, `max` from 1536, and in proportion between them.
float calculateAdaptivePosition(const Stage& stage, float min, float max);

/// Scales `object` so that it, or the part `checkWidthOnObject`, fits into `width`; back to 1 when it fits again.
void setMaxWidth(Node& object, float width, const Node* checkWidthOnObject = nullptr);

/// A member of a row: `icon`, or `{amount, 8}` for a gap before it. It must be anchored at its centre.
struct RowItem {
    RowItem(Node& object, float offsetLeft = 0, float offsetTop = 0, const Node* useCustomWidth = nullptr)
        : object(&object), offsetLeft(offsetLeft), offsetTop(offsetTop), useCustomWidth(useCustomWidth) {}

    Node* object;
    float offsetLeft;
    float offsetTop;
    /// A part whose width counts in the place of the object's own.
    const Node* useCustomWidth;
};

/// Moves the objects into a new group of `parent`, edge to edge. `align` is the row's point that stands at `at`.
Group& createAndAlignHorizontalGroup(Group& parent, Vec2 at, const std::vector<RowItem>& objects,
                                     Align align = Align::center);

}  // namespace brambek
