/// Groups with a box of their own: one that clips its children, and one that is drawn through a texture.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/group.h"
#include "engine/paint.h"

namespace brambek {

/// Shows, and takes touches, only within its box. The anchor places the box around the origin; children stay put.
class Container : public Group {
public:
    Container(Stage& stage, Vec2 size) : Container(stage, size, NodeKind::container) {}

    float width;
    float height;

    Rect localBounds() const override { return anchored({width, height}); }
    float* animatedWidth() override { return &width; }
    float* animatedHeight() override { return &height; }

protected:
    Container(Stage& stage, Vec2 size, NodeKind kind) : Group(stage, kind), width(size.x), height(size.y) {}
};

/// Its children are drawn once to a texture, which is then painted like a picture. They take no touches.
class Snapshot : public Container, public Paint {
public:
    Snapshot(Stage& stage, Vec2 size) : Container(stage, size, NodeKind::snapshot) {}

    /// The children have changed, and are to be drawn anew.
    void invalidate() { ++revision_; }
    std::uint32_t revision() const { return revision_; }

    /// What the renderer keeps for it between frames.
    mutable std::shared_ptr<void> rendered;

private:
    std::uint32_t revision_ = 0;
};

}  // namespace brambek
