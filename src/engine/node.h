/// Anything that stands in the display tree.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/lifetime.h"
#include "base/signal.h"
#include "engine/timers.h"
#include "engine/touch.h"
#include "engine/transitions.h"

namespace brambek {

class Group;
class Stage;
struct Texture;

/// What the renderer and the hit test have to know of a node's type.
enum class NodeKind { group, container, snapshot, shape, picture, text };

/// A picture whose brightness decides how much of a node shows; outside it nothing does.
struct Mask {
    std::shared_ptr<Texture> texture;
    /// Its centre and size, in the node's own units.
    Vec2 at;
    Vec2 size;
};

/// A node is owned by its parent. Everyone else holds a `Handle`, or a reference while sure of the node's life, as a
/// parent is of a child that it never removes. A removed node's memory lasts until the next frame, so a callback may
/// remove its own node, or the whole scene, and go on running.
class Node : public Owner {
public:
    virtual ~Node();

    float x = 0;
    float y = 0;
    float rotation = 0;
    float xScale = 1;
    float yScale = 1;
    float alpha = 1;
    /// The point of a picture, shape, text or container that stands at x and y. A plain group has none.
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    bool isVisible = true;
    /// Takes touches although hidden or at alpha 0.
    bool isHitTestable = false;
    /// A button acts only while this is false.
    bool isLocked = false;
    std::optional<Mask> mask;

    NodeKind kind() const { return kind_; }
    Stage& stage() const { return stage_; }
    /// Null for the root, for a removed node, and during the constructor.
    Group* parent() const { return parent_; }
    /// The node as a group, if it is one.
    Group* asGroup();
    const Group* asGroup() const;

    Vec2 position() const { return {x, y}; }
    void moveTo(Vec2 position) { x = position.x, y = position.y; }
    void setScale(float scale) { xScale = yScale = scale; }
    void setAnchor(Vec2 anchor) { anchorX = anchor.x, anchorY = anchor.y; }
    /// Masks the node with a picture of the resource folder, centred on its origin; at its natural size by default.
    void setMask(std::string_view path, std::optional<Vec2> size = {});

    /// The box in the node's own units; for a group, around its children.
    virtual Rect localBounds() const = 0;
    /// Unscaled.
    Vec2 size() const { return localBounds().size(); }
    Rect screenBounds() const;
    Transform localTransform() const { return Transform::of({x, y}, rotation, {xScale, yScale}); }
    Transform screenTransform() const;
    Vec2 localToScreen(Vec2 point = {}) const;
    Vec2 screenToLocal(Vec2 point) const;
    /// Whether it and all its ancestors are visible and above alpha 0.
    bool isShowing() const;

    void toFront();
    void toBack();
    /// Leaves the tree at once, with all its descendants. Harmless a second time.
    void remove();

    /// Appends a touch listener, which lives as long as the node.
    void onTouch(TouchListener listener);
    /// Takes every touch that reaches the node, and calls `action` when one ends on it.
    void onTap(Callback action);
    /// Takes every touch that reaches the node, also while it is invisible.
    void blockTouches();
    void removeTouchListeners();
    bool hasTouchListener() const { return !touchListeners_.empty(); }
    /// Offers `touch` to the listeners in their order. True when one took it.
    bool deliverTouch(const Touch& touch);
    /// Calls the first listener only, as for a made-up phase.
    bool callFirstTouchListener(const Touch& touch);

    /// These four are owned by the node: they stop when it is removed.
    TransitionId animate(Tween tween);
    TimerId after(double delay, Callback callback, std::string_view tag = {});
    TimerId every(double period, Callback callback, int times = endless, std::string_view tag = {});
    void onFrame(Callback callback);
    void cancelTransitions();

    /// Calls back when the node is removed, alone or with an ancestor. It is whole until that has returned.
    void onFinalize(Callback callback) { finalized.connect(*this, std::move(callback)); }
    Signal<> finalized;

    /// The width and height that a transition can move; null for a node whose size follows from its content.
    virtual float* animatedWidth() { return nullptr; }
    virtual float* animatedHeight() { return nullptr; }
    /// Offered a turn of the mouse wheel over the node or a descendant. True when it took it.
    virtual bool takeWheel(Vec2 /*notches*/) { return false; }

protected:
    Node(Stage& stage, NodeKind kind);

    /// A box of `size` around the origin, as the anchor places it.
    Rect anchored(Vec2 size) const { return Rect::at({-anchorX * size.x, -anchorY * size.y}, size); }

private:
    friend class Group;
    friend class Stage;

    void finalize();
    void endWithDescendants();

    Stage& stage_;
    Group* parent_ = nullptr;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
    NodeKind kind_;
    bool finalizing_ = false;
};

/// Removes what `handle` points to, if anything.
template <class T>
void safeRemove(const Handle<T>& handle) {
    if (handle) handle->remove();
}

}  // namespace brambek
