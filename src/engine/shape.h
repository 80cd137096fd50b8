/// A rectangle, a rounded rectangle or a circle.
#pragma once

#include "engine/node.h"
#include "engine/paint.h"

namespace brambek {

class Shape : public Node, public Paint {
public:
    Shape(Stage& stage, Vec2 size, float cornerRadius = 0)
        : Node(stage, NodeKind::shape), width(size.x), height(size.y), cornerRadius(cornerRadius) {}

    float width;
    float height;
    /// Counts for at most half the shorter side, which makes a square a circle.
    float cornerRadius;
    /// Lies half inside the edge and half outside.
    float strokeWidth = 0;
    Color stroke;

    Rect localBounds() const override { return anchored({width, height}); }
    float* animatedWidth() override { return &width; }
    float* animatedHeight() override { return &height; }
};

}  // namespace brambek
