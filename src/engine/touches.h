/// Brings the finger to the node that it is meant for.
#pragma once

#include <vector>

#include "base/lifetime.h"
#include "engine/touch.h"

namespace brambek {

class Errors;
class Group;
class Node;

class Touches {
public:
    Touches(Group& root, Errors& errors) : root_(root), errors_(errors) {}

    /// Without focus, each phase goes to what is under the finger: from the front to the back, and from each node up
    /// through its parents, until a listener takes it.
    void dispatch(TouchPhase phase, Vec2 at);
    void dispatchWheel(Vec2 at, Vec2 notches);

    /// Sends every phase to `node`, past any blocker, until the touch is over or the node has gone.
    void setFocus(Node& node);
    void clearFocus() { focus_ = {}; }
    Node* focus() const;

    /// The nodes under a point of the screen, front to back.
    std::vector<Handle<Node>> hitTest(Vec2 at) const;

private:
    template <class Offer>
    void bubble(Vec2 at, Offer offer);

    Group& root_;
    Errors& errors_;
    Handle<Node> focus_;
    Vec2 start_;
};

}  // namespace brambek
